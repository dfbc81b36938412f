#pragma once
// A decorating step that ends with its next button handing the dish on (the pizza's toppings,
// the ice cream's and the cupcakes' decorations): its services, its hand-over, its hint panel
// and the subscriptions of its buttons, held together by the step's controller.
//
//   : _step({kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
//           {"choose.ingredients.confirm", nextWindow}) {}
//   _step.Wire(*View->BtnNext(), [this] { BakerNext(); }, General::StepHintOf(*View));
#include <functional>
#include <optional>

#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StepFlow/HandOver.h"
#include "MiniGames/General/StepFlow/StepServices.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
}

namespace MiniGames::General {

class HandOverStep {
public:
    HandOverStep(StepServices services, HandOverConfig handOver);
    // The hand-over refers to the services: the step stays where it was made.
    HandOverStep(const HandOverStep&) = delete;
    HandOverStep& operator=(const HandOverStep&) = delete;

    // The next button runs `next`; the hint buttons open and close the step's hint panel.
    void Wire(engine::Button& nextButton, std::function<void()> next, HintPanelConfig hint);
    void Dispose() { _subscriptions.Clear(); }

    HandOver& Dish() { return _handOver; }
    HintPanel& Hint() { return *_hint; }

private:
    StepServices _services;
    HandOver _handOver;
    std::optional<HintPanel> _hint;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace MiniGames::General
