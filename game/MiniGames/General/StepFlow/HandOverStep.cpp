/*
 * Ties a step's next button, hint panel and hand-over to one set of subscriptions, which Dispose
 * clears together.
 */
#include "MiniGames/General/StepFlow/HandOverStep.h"

#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::General {

HandOverStep::HandOverStep(StepServices services, HandOverConfig handOver)
    : _services(std::move(services)), _handOver(std::move(handOver), _services) {}

void HandOverStep::Wire(engine::Button& nextButton, std::function<void()> next, HintPanelConfig hint) {
    _subscriptions += engine::OnClickAsObservable(nextButton).Subscribe(std::move(next));
    // Hint() has no panel to return until this line has run.
    _hint.emplace(_services.Hint(std::move(hint)));
    _hint->Subscribe(_subscriptions);
}

}  // namespace MiniGames::General
