/*
 * Hands the hot dog's recipe and bowl row to the shared mixing code: _frame carries the services
 * and _step runs the stages on the view's elements and state.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowController.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

HotdogFirstWindowController::HotdogFirstWindowController(std::shared_ptr<HotdogFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
             std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
             std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _frame(General::Mixing::HotdogRecipe(), std::move(signalBus), std::move(selectMiniGamesService),
             std::move(analyticService), std::move(soundService)) {}

void HotdogFirstWindowController::Initialize() {
    // The frame is started and the scale stored in the view's state before the step receives both.
    _frame.Start();
    View->SettingsScaleFactor();
    _step.emplace(View->elements, View->state, View->eggsCount, General::Mixing::HotdogBowlRow(), _frame);
    _step->Start();
}

void HotdogFirstWindowController::Dispose() {
    // The step exists only after Initialize, so an earlier Dispose does nothing.
    if (_step) _step->Dispose();
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
