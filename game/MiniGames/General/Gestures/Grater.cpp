/*
 * Turns drag events into steps of a handle and ends the grating once the handle has gone far
 * enough. Wire feeds the drags to Grate, StrokeMeter judges them, and each counting stroke moves
 * the handle until Leave starts the closing slide. leaving_ is set there and not cleared again, so
 * one object serves one grating.
 */
#include "MiniGames/General/Gestures/Grater.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::General::Gestures {

Grater::Grater(GraterConfig config) : config_(std::move(config)), strokes_(config_.strokes) {
    if (!config_.handle || !config_.tool || !config_.shavings)
        throw std::invalid_argument("[Grater] needs its handle, its tool and its shavings");
}

engine::Subscription Grater::Wire() {
    engine::Node& handle = config_.handle->GetNode();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnBeginDragAsObservable(handle).Subscribe([this] {
        if (!leaving_) config_.shavings->Play();
    });
    *set += engine::OnDragAsObservable(handle).Subscribe([this](const engine::PointerEventData& e) { Grate(e); });
    *set += engine::OnEndDragAsObservable(handle).Subscribe([this] { config_.shavings->Stop(); });
    return engine::Subscription([set] { set->Clear(); });
}

void Grater::Grate(const engine::PointerEventData& e) {
    if (leaving_) return;
    engine::Node& handle = config_.handle->GetNode();
    for (Stroke s : strokes_.Measure(e)) {
        if (s != Stroke::Counts) continue;
        // From x = 0 with the default step of 2, the 200th counted stroke gives 400 and ends the
        // grating. The position is not clamped: a step of 3 ends at 402.
        const float x = std::fabs(handle.anchoredPosition.x + config_.step);
        handle.anchoredPosition = {x, handle.anchoredPosition.y};
        if (config_.moved) config_.moved(x);
        if (x >= config_.travel) {
            Leave();
            // Strokes left over from the same event are dropped, so the handle stops here and
            // Leave is not called twice.
            return;
        }
    }
}

void Grater::Leave() {
    // Set first, so that drag events still arriving move nothing and a new drag does not start the
    // shavings again.
    leaving_ = true;
    // Its sway would fight the slide out.
    if (auto* sway = config_.tool->GetComponent<engine::Animator>()) sway->SetEnabled(false);
    config_.shavings->Stop();
    config_.handle->interactable = false;
    engine::Tweens::MoveAnchoredY(*config_.tool, config_.exitY, config_.exitSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (config_.done) config_.done();
        });
}

}  // namespace MiniGames::General::Gestures
