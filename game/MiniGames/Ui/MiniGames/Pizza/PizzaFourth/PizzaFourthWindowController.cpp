/*
 * Ties the toppings step to its neighbours: each time it is shown, the sauce takes the skin named
 * in the third step's view, and on next the pizza node moves under the oven view's point. The
 * button wiring, the hint and the run of the hand-over are left to the HandOverStep, which
 * Initialize has to wire first.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowController.h"

#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Pizza {

PizzaFourthWindowController::PizzaFourthWindowController(
    std::shared_ptr<PizzaFourthWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<BakerPizzaView> bakerPizzaView, std::shared_ptr<PizzaThirdWindowView> pizzaThirdWindowView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step({kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
            {"choose.ingredients.confirm", std::string(Windows::EWindowName(Windows::EWindow::BakerPizza))}),
      _bakerPizzaView(std::move(bakerPizzaView)),
      _pizzaThirdWindowView(std::move(pizzaThirdWindowView)) {}

void PizzaFourthWindowController::Initialize() {
    View->SettingsScaleFactor();
    // The callback captures this, so the controller must stay alive for as long as the button can
    // call it.
    _step.Wire(*View->BtnNext(), [this] { BakerNext(); }, General::StepHintOf(*View));
}

void PizzaFourthWindowController::Dispose() { _step.Dispose(); }

// The skin name is read here rather than in Initialize, so the sauce follows whatever the third
// step's view holds at the moment of showing.
void PizzaFourthWindowController::OnShow() {
    engine::SkeletonGraphic& sauce = *View->SouceAnim();
    sauce.SetSkin(_pizzaThirdWindowView->nameSouce);
    // Comes after SetSkin so that the slots are filled from the new skin and not from the one
    // before it.
    sauce.SetSlotsToSetupPose();
}

void PizzaFourthWindowController::BakerNext() {
    // The whole pizza, placed pieces included, goes onto the oven's peel.
    _step.Dish().Run(*View->Pizza(), [this](engine::Node& pizza) {
        engine::Node* point = _bakerPizzaView->Point();
        // Parent first, position second: setting the world position last overwrites any offset
        // left by the change of parent, so the pizza lands exactly on the point.
        pizza.SetParent(point);
        pizza.SetWorldPosition(point->WorldPosition());
    });
}

void PizzaFourthWindowController::HandlerBtnTutorialClick() { _step.Hint().Open(); }
void PizzaFourthWindowController::HandlerBtnTutorialCloseClick() { _step.Hint().Close(); }

}  // namespace MiniGames::Ui::MiniGames::Pizza
