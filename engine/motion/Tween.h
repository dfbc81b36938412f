#pragma once
// Handles to running tweens. A handle is a shared reference: copying it does not copy the
// tween, and every operation on a finished or killed tween (or an empty handle) is harmless.
//
//   auto t = Tweens::MoveAnchored(node, {0, 120}, 1.0f).SetEase(Ease::InOutCubic).OnComplete([] {...});
//   t.Kill();
#include <functional>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/motion/LoopType.h"

namespace engine {

class Node;
namespace detail {
class TweenCore;
}

class TweenHandle {
public:
    TweenHandle() = default;

    // Created and neither finished nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Stops the tween. With complete, it first jumps to its end value and runs its completion
    // (endless loops end at the end of the current loop).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    bool IsValid() const { return core_ != nullptr; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;
    friend class Sequence;
};

// The chainable settings shared by tweens and sequences.
template <class Self>
class TweenBuilder : public TweenHandle {
public:
    // overshoot matters for the back curves only (the game uses 1.2 with OutBack).
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Self& SetDelay(float seconds);
    // loops < 0: without end. Yoyo plays every other loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // When the end is reached (not when killed without completing).
    Self& OnComplete(std::function<void()> callback);
    // Once, when the delay is over and the tween takes its start value.
    Self& OnStart(std::function<void()> callback);
    // After every change of value.
    Self& OnUpdate(std::function<void()> callback);
    // Ties the tween to a node: Tweens::Kill(node) stops it, and it stops by itself once the
    // node is destroyed. Tweens of node properties and components are tied already.
    Self& SetTarget(Node& node);

protected:
    using TweenHandle::TweenHandle;
    detail::TweenCore* Core();
};

class Tween : public TweenBuilder<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenBuilder(std::move(core)) {}
};

}  // namespace engine
