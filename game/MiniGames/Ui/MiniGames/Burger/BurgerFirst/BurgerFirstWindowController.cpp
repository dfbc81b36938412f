/*
 * Sets up the burger's mixing step: a frame built from the burger recipe holds the services, and a
 * bowl step created on initialization runs on the view's elements and state.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowController.h"

namespace MiniGames::Ui::MiniGames::Burger {

BurgerFirstWindowController::BurgerFirstWindowController(std::shared_ptr<BurgerFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
             std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
             std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _frame(General::Mixing::BurgerRecipe(), std::move(signalBus), std::move(selectMiniGamesService),
             std::move(analyticService), std::move(soundService)) {}

void BurgerFirstWindowController::Initialize() {
    _frame.Start();
    // Fills in state.scaleFactor before the view's state is handed to the step.
    View->SettingsScaleFactor();
    // Built here and not in the constructor, after the frame has started and the scale is known.
    _step.emplace(View->elements, View->state, View->countEggs, General::Mixing::HotdogBowlRow(), _frame);
    _step->Start();
}

void BurgerFirstWindowController::Dispose() {
    // Empty until Initialize has run, so an earlier Dispose does nothing.
    if (_step) _step->Dispose();
}

}  // namespace MiniGames::Ui::MiniGames::Burger
