#pragma once
// Internals shared by tweens and sequences. Game code uses Tween.h / Sequence.h / Tweens.h.
//
// Time model: a tween is positioned, not stepped. Goto(time) puts it where it belongs
// `time` seconds after it started (its delay included); the manager feeds top-level tweens
// their accumulated time, a sequence feeds its children their local time. That keeps
// sequences, loops and yoyo passes consistent whatever the frame lengths.
#include <functional>
#include <limits>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/motion/LoopType.h"
#include "engine/scene/Node.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings
    float delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;
    float overshoot = kDefaultOvershoot;
    std::function<void()> onStart, onUpdate, onComplete;
    NodeWeak target;  // what Tweens::Kill(node) matches
    bool hasTarget = false;  // when set, the tween dies with its target

    // State
    bool started = false;    // reached the end of its delay at least once
    bool completed = false;  // sits at its end (a sequence can rewind it again)
    bool killed = false;
    bool paused = false;
    bool sequenced = false;  // owned by a sequence; the manager leaves it alone
    float elapsed = 0;       // accumulated time of a top-level tween

    // Length of one loop, delay excluded.
    virtual float Duration() const = 0;
    virtual void Goto(float time) = 0;
    // Back to the start state (values at progress 0) if it had started; clears completion.
    virtual void Rewind() = 0;
    // Makes every part of a sequence that is tied to `node` inert; returns how many.
    virtual int KillParts(const Node* node) { return 0; }

    int LoopCount() const { return loops == 0 ? 1 : loops; }
    bool Infinite() const { return loops < 0; }
    float FullDuration() const {
        return Infinite() ? std::numeric_limits<float>::infinity() : delay + Duration() * LoopCount();
    }
    // Jumps to the end (the end of the current loop for endless ones) and fires completion.
    void CompleteNow();
    bool IsActive() const { return !killed && !completed; }
    bool Targets(const Node* node) const;

protected:
    // Position inside the current loop: index and fraction; done when a finite tween is over.
    struct Progress {
        int loop = 0;
        float fraction = 0;
        bool done = false;
    };
    Progress Locate(float time) const;
    bool Backward(int loop) const { return loopType == LoopType::Yoyo && (loop % 2) == 1; }
    void FireComplete();
    void FireStart();
    // Whatever the tween changes can still be touched (a node target is checked apart).
    virtual bool Alive() const { return true; }
    // Kills the tween when its target or what it changes has gone; true if so.
    bool KillIfGone();
    // The opening of Goto: true when there is something to render at `time`. Waits out the
    // delay, kills a tween whose target has gone and starts it the first time.
    bool BeginStep(float time);
    // Called once, right after onStart, when the tween starts; false stops this Goto.
    virtual bool OnStarted() { return true; }
    // The close of Goto: onUpdate, then completion when a finite tween has reached its end.
    void EndStep(bool done);
};

// A tween of one value: timing here, the value in the subclass.
class ValueTweenCore : public TweenCore {
public:
    float duration = 0;
    float Duration() const override { return duration; }
    void Goto(float time) override;
    void Rewind() override;

protected:
    bool Alive() const override = 0;
    bool OnStarted() override;
    virtual void Capture() = 0;
    virtual void Apply(float k) = 0;
};

// get/set/lerp on a value of type T. `alive` says whether the target may still be touched.
template <class T>
class PropertyTween final : public ValueTweenCore {
public:
    std::function<bool()> alive;
    std::function<T()> get;
    std::function<void(const T&)> set;
    std::function<T(const T& from, const T& to, float k)> lerp;
    T from{};
    T to{};
    bool fromGiven = false;

protected:
    bool Alive() const override { return !alive || alive(); }
    void Capture() override {
        if (!fromGiven && get) from = get();
    }
    void Apply(float k) override {
        if (!set) return;
        if (k == 0) set(from);
        else if (k == 1) set(to);
        else set(lerp(from, to, k));
    }
};

// Liveness of a node target: still owned by somebody and not destroyed.
bool NodeAlive(const NodeWeak& node);
// Liveness of a component target: its node is alive and still holds this component.
bool ComponentAlive(const NodeWeak& node, const Component* component);

// Hands a new tween to the manager; it starts on the next update.
void Register(const std::shared_ptr<TweenCore>& core);

}  // namespace engine::detail
