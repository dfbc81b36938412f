/*
 * Carries out handle operations and chained settings as writes to the shared core, so copies of a
 * handle act on the same tween. The setters go through Core(), which creates a missing core for a
 * Sequence but may return null for a Tween; the setting is then dropped and the chain goes on.
 */
#include "engine/motion/Tween.h"

#include <type_traits>

#include "engine/motion/Sequence.h"
#include "engine/motion/detail/TweenCore.h"

namespace engine {

bool TweenHandle::IsActive() const { return core_ && core_->IsActive(); }

bool TweenHandle::IsPlaying() const { return IsActive() && !core_->paused; }

void TweenHandle::Kill(bool complete) {
    if (!IsActive()) return;
    // Keep the core alive: completion callbacks may drop the last other handle.
    auto core = core_;
    // A tween inside a sequence is marked killed without being completed first.
    if (complete && !core->sequenced) core->CompleteNow();
    core->killed = true;
}

void TweenHandle::Pause() {
    if (core_) core_->paused = true;
}

void TweenHandle::Play() {
    if (core_) core_->paused = false;
}

template <class Self>
detail::TweenCore* TweenBuilder<Self>::Core() {
    if constexpr (std::is_same_v<Self, Sequence>) return static_cast<Self*>(this)->EnsureCore();
    else return core_.get();
}

// Leaving out overshoot puts it back to the default, even if an earlier call set another value.
template <class Self>
Self& TweenBuilder<Self>::SetEase(Ease ease, float overshoot) {
    if (auto* c = Core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::SetDelay(float seconds) {
    if (auto* c = Core()) c->delay = seconds > 0 ? seconds : 0;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::SetLoops(int loops, LoopType type) {
    if (auto* c = Core()) {
        // Folds negative counts into -1, so -5 also means endless.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::OnComplete(std::function<void()> callback) {
    if (auto* c = Core()) c->onComplete = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::OnStart(std::function<void()> callback) {
    if (auto* c = Core()) c->onStart = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::OnUpdate(std::function<void()> callback) {
    if (auto* c = Core()) c->onUpdate = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBuilder<Self>::SetTarget(Node& node) {
    if (auto* c = Core()) {
        // The reference does not keep the node alive. hasTarget is needed because an expired
        // reference and one that was not set both lock to null.
        c->target = node.weak_from_this();
        c->hasTarget = true;
    }
    return static_cast<Self&>(*this);
}

// The template bodies live in this source file, so a new builder type needs its own line here or
// its calls fail to link.
template class TweenBuilder<Tween>;
template class TweenBuilder<Sequence>;

}  // namespace engine
