/*
 * Runs the cake's mixing step by joining the view's elements and state to the shared bowl stages.
 * The constructor only builds the frame from the cake's recipe; the stages are created in
 * Initialize.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowController.h"

namespace MiniGames::Ui::MiniGames::Cake {

FirstCakeWindowController::FirstCakeWindowController(std::shared_ptr<FirstCakeWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
             std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
             std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _frame(General::Mixing::CakeRecipe(), std::move(signalBus), std::move(selectMiniGamesService),
             std::move(analyticService), std::move(soundService)) {}

void FirstCakeWindowController::Initialize() {
    _frame.Start();
    // The scale factor goes into the state before the step that works on that state is built and
    // started.
    View->SettingsScaleFactor();
    _step.emplace(View->elements, View->state, View->countEgg, General::Mixing::CakeBowlRow(), _frame);
    _step->Start();
}

void FirstCakeWindowController::Dispose() {
    // The step is empty until Initialize has run, so an earlier Dispose has nothing to end.
    if (_step) _step->Dispose();
}

}  // namespace MiniGames::Ui::MiniGames::Cake
