/*
 * Leaves the staging of the dough to StagedTaps and reacts through two callbacks. Tapped plays the
 * click; StageDone updates the view's tap counter, sends the stage's event and, once the taps are
 * done, opens the next window. Of the view's two counters, countAnim is handed on to StagedTaps
 * and taps is written here.
 */
#include "MiniGames/General/BunShaping/BunShapingStep.h"

#include <stdexcept>

#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"

namespace MiniGames::General {

using Tools::Sounds::GameSounds;

// The hint is given the service members because the parameters are already moved from; the
// services must therefore stay declared ahead of _hint.
BunShapingStep::BunShapingStep(BunShapingRow row, const BunShapingElements& elements, BunShapingState state,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _row(row),
      _state(state),
      _signalBus(std::move(signalBus)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)),
      _taps({elements.btnDough, elements.doughSkeleton, state.countAnim, kStages}, [this] { Tapped(); },
            [this](int stage) { StageDone(stage); }),
      _hint({elements.btnTutorial, elements.btnCloseTutorial, elements.windowTutorial, row.game, true},
            _analyticService, _soundService) {
    if (!_state.taps) throw std::invalid_argument("[BunShapingStep] needs the view's tap counter");
}

void BunShapingStep::Subscribe(engine::SubscriptionSet& into) {
    into += _taps.Subscribe();
    _hint.Subscribe(into);
}

void BunShapingStep::Tapped() { _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f); }

void BunShapingStep::StageDone(int stage) {
    // The tap counter follows the stages that completed, so a tap refused during a stage never
    // shows up in the events.
    *_state.taps = stage;
    // After the third stage the counter holds 3 and the event ends in "tap.dough.3". The last
    // stage sends its event before the next window opens.
    _analyticService->SendEventSafe(
        Tools::Analytic::AnalyticConstants::ActionOneOption(_row.game, "tap.dough." + std::to_string(stage)));
    if (_taps.Done()) OpenNextStep(*_signalBus, _row.nextWindow);
}

}  // namespace MiniGames::General
