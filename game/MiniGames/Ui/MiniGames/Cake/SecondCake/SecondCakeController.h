#pragma once
// Filling the forms. The form stacks place the four forms on their own (DragCakeView); then the
// child carries the bowl of batter over a form: the bowl glides to its pouring spot above that
// form, tips, the form fills, and the bowl comes back. One pour at a time: while the bowl
// pours, it ignores the finger and further slots. The fourth return opens the oven.
#include <memory>
#include <string>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Cake {

class SecondCakeController : public Tessel::UiController<SecondCakeView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.cake";

    SecondCakeController(std::shared_ptr<SecondCakeView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    // `value`: the bowl is over slot k + 1. Starts a pour into that form unless one is under way.
    void CheckedForm(engine::SkeletonGraphic& item, bool value, int k);
    void HandlerEventStart(const std::string& name);
    void HandlerEventEnd(const std::string& name);
    // After the hint panel opens: its clip shows placing before the fourth form, pouring after.
    void HandlerClickTutorialBtn();

private:
    void BeginDrag();
    void SlotEntered(int n);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Systems::ICakePutSystem> _cakePutSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _compositeDisposable;
    std::unique_ptr<General::Gestures::Carry> _bowl;
    std::unique_ptr<General::HintPanel> _hint;
    // Under the finger: a bowl gliding home does not pour into the forms it passes.
    bool _held = false;
    // The bowl's event handlers, attached for one pour.
    engine::Subscription _pourEvents;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
