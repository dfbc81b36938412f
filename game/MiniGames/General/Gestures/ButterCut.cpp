/*
 * Takes a block of butter from a carry to a single cut, with the view's landed and done flags as
 * the state. Touching the bowl sets landed, which stops the carry from sending the butter home and
 * starts the glide. When the glide ends, the wrapper replaces the block and its half starts
 * listening for drags. The first counting stroke there sets done and drops the half.
 */
#include "MiniGames/General/Gestures/ButterCut.h"

#include <memory>
#include <stdexcept>

#include "Tools/Sounds/ISoundService.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::General::Gestures {

using Tools::Sounds::GameSounds;

ButterCut::ButterCut(ButterCutConfig config)
    : config_(std::move(config)), carry_(config_.carry), meter_(config_.strokes) {
    // Sounds and cut may be left out, and both are tested before use; the fields checked here are
    // dereferenced without a further test.
    if (!config_.point || !config_.wrapper || !config_.half || !config_.landed || !config_.done)
        throw std::invalid_argument("[ButterCut] a point, the landed butter and the view's fields");
}

engine::Subscription ButterCut::Wire() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += carry_.Wire({.goesHome = [this] { return !*config_.landed; }});
    *set += engine::OnTrigger(carry_.Node(), engine::TriggerPhase::Enter, [this](const engine::Contact2D& c) {
        if (c.otherName == "Bowl") Land();
    });
    // The half's drag starts only after landing and is not in the set, so it is ended separately.
    return engine::Subscription([this, set] {
        set->Clear();
        halfDrag_.Dispose();
    });
}

void ButterCut::Land() {
    // Landing twice would cut twice.
    if (*config_.landed) return;
    *config_.landed = true;
    engine::Node* butter = &carry_.Node();
    engine::Tweens::MoveAnchored(*butter, config_.point->anchoredPosition, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, butter] {
            config_.wrapper->SetActive(true);
            butter->SetActive(false);
            halfDrag_ = engine::OnDragAsObservable(config_.half->GetNode()).Subscribe(
                [this](const engine::PointerEventData& e) { Swipe(e); });
        });
}

void ButterCut::Swipe(const engine::PointerEventData& e) {
    // One drag event can yield several strokes; done, set at the first that counts, ends the loop
    // at the next.
    for (Stroke stroke : meter_.Measure(e)) {
        if (stroke != Stroke::Counts) continue;
        if (*config_.done) break;
        *config_.done = true;
        if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Katana, false, 1);
        engine::Node& half = config_.half->GetNode();
        // Three tweens share this counter, which goes 3, 2, 1, 0, so the wrapper is hidden by
        // whichever finishes last.
        auto remaining = std::make_shared<int>(3);
        engine::Node* wrapper = config_.wrapper;
        auto fallen = [remaining, wrapper] {
            if (--*remaining == 0) wrapper->SetActive(false);
        };
        engine::Tweens::Scale(half, engine::Vec3{0.712f, 0.86f, 0.4f}, 0.3f).SetEase(engine::Ease::Linear).OnComplete(fallen);
        engine::Tweens::Rotate(half, {-36.707f, 4.579f, 6.311f}, 0.3f).SetEase(engine::Ease::Linear).OnComplete(fallen);
        engine::Tweens::MoveAnchored(half, {-110, -5.7f}, 0.3f).SetEase(engine::Ease::Linear).OnComplete(fallen);
        // Runs at the stroke itself, while the half is still falling.
        if (config_.cut) config_.cut();
    }
}

}  // namespace MiniGames::General::Gestures
