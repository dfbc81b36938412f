/*
 * Turns drags over the slice image into a single cut. OnDrag tries the frame's finger movements
 * with Cuts, and the first that passes calls Cut, which sets the view's flag, plays the sound,
 * hides the line and starts the lift. The analytics event and the next window come from the lift's
 * completion callback.
 */
#include "MiniGames/General/BunCut/BunCutStep.h"

#include <stdexcept>

#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::General {

using Tools::Sounds::GameSounds;

BunCutElements BunCutElements::Find(const engine::Node& root) {
    BunCutElements e;
    e.bunUp = RequireElement<engine::Image>(root, "bunUp");
    e.line = &RequireElement(root, "line");
    e.sliceImg = RequireElement<engine::Image>(root, "sliceImg");
    e.btnTutorial = RequireElement<engine::Button>(root, "btnTutorial");
    e.btnCloseTutorial = RequireElement<engine::Button>(root, "btnCloseTutorial");
    e.windowTutorial = &RequireElement(root, "windowTutorial");
    return e;
}

// The hint takes the service members, not the parameters, which are empty after the moves; this
// relies on the services being declared before _hint.
BunCutStep::BunCutStep(BunCutRow row, const BunCutElements& elements, bool* isCut,
                       std::shared_ptr<engine::di::SignalBus> signalBus,
                       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _row(row),
      _elements(elements),
      _isCut(isCut),
      _signalBus(std::move(signalBus)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)),
      _hint({elements.btnTutorial, elements.btnCloseTutorial, elements.windowTutorial, row.game, true},
            _analyticService, _soundService) {
    if (!_isCut) throw std::invalid_argument("[BunCutStep] needs the view's cut flag");
}

// The lift's callback captures this, so the tween must not outlive the step.
BunCutStep::~BunCutStep() { Dispose(); }

void BunCutStep::Subscribe(engine::SubscriptionSet& into) {
    into += engine::OnDragAsObservable(_elements.sliceImg->GetNode()).Subscribe([this](const engine::PointerEventData& e) {
        OnDrag(e);
    });
    _hint.Subscribe(into);
}

void BunCutStep::Dispose() { _lift.Kill(); }

bool BunCutStep::Cuts(engine::Vec2 movement, float seconds) {
    // A resting finger has to be refused first, since its x of 0 would pass the speed test below.
    if (movement == engine::Vec2{}) return false;
    if (seconds <= 0) seconds = 1.0f / 60;  // a frame without time: judge it as a 60 Hz frame
    // Only rightward speed is limited. In a frame of 1/120 s the limit is 50 px: 49 to the right
    // cuts and 50 does not, while a leftward or purely vertical movement cuts at any speed.
    return movement.x < kSkipsRightAt * seconds;
}

void BunCutStep::OnDrag(const engine::PointerEventData& e) {
    float seconds = engine::Time::deltaTime;
    for (engine::Vec2 movement : Gestures::FrameMovements(e)) {
        if (!Cuts(movement, seconds)) continue;
        Cut();
        return;
    }
}

void BunCutStep::Cut() {
    // Drags can go on arriving during the half-second lift; without this flag each passing one
    // would replay the sound and start another lift. The step never clears it.
    if (*_isCut) return;
    *_isCut = true;
    _soundService->GameEffectPlay(GameSounds::Katana, false, 1.0f);
    _elements.line->SetActive(false);
    _lift = engine::Tweens::MoveAnchored(_elements.bunUp->GetNode(), kLiftTo, kLiftSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] {
                    _analyticService->SendEventSafe(
                        Tools::Analytic::AnalyticConstants::ActionOneOption(_row.game, _row.cutEvent));
                    OpenNextStep(*_signalBus, _row.nextWindow);
                });
}

}  // namespace MiniGames::General
