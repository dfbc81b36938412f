#pragma once
// Baking: the peel carries the pizza into the oven and leaves; then each tap on the pizza
// fills the bar, which sinks a little every frame and never below its floor. The flames follow
// the bar, the melted cheese and the baked picture come in, the raw cheese goes. A full bar
// hands the pizza, shrunk, to the finish step. Nothing burns.
#include <memory>
#include <optional>

#include "MiniGames/General/StepFlow/StepServices.h"
#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class PizzaFourthWindowView;

class BakerPizzaController : public Tessel::UiController<BakerPizzaView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";

    BakerPizzaController(std::shared_ptr<BakerPizzaView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<PizzaFourthWindowView> pizzaFourthWindowView,
                         std::shared_ptr<FinishPizzaView> finishPizzaView,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void BakerButton();
    void HandleTutorialClick();
    void HandlerTutorialClickClose();
    // One tap on the pizza, and one frame of the bar (public for tests of the bar's rules).
    void Tap();
    void EveryFrame();

protected:
    void OnShow() override;

private:
    void Baked();

    General::StepServices _step;
    std::shared_ptr<PizzaFourthWindowView> _pizzaFourthWindowView;
    std::shared_ptr<FinishPizzaView> _finishPizzaView;
    std::optional<General::HintPanel> _hint;
    engine::SubscriptionSet _disposable;
    engine::Subscription _tapSubscription;
    bool _shown = false;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
