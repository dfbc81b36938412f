#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween.
//
//   Sequence s;
//   s.Append(t1).Join(t2).AppendInterval(0.5f).AppendCallback(fn).SetLoops(-1, LoopType::Yoyo);
//
// A default-constructed Sequence creates its timeline on the first call that builds it and
// starts on the next tween update, like any tween. Tweens put into a sequence stop playing on
// their own; their delays, loops, eases and callbacks still apply inside the timeline. A
// sequence's own ease (linear unless set) reshapes the whole timeline.
#include <functional>

#include "engine/motion/Tween.h"

namespace engine {

class Sequence : public TweenBuilder<Sequence> {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the previous Append, Insert or Join.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the timeline's start.
    Sequence& Insert(float time, const TweenHandle& tween);
    // Before everything so far (shifts the rest).
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // Length of one loop of the timeline so far.
    float Duration() const;

private:
    friend class TweenBuilder<Sequence>;
    detail::TweenCore* EnsureCore();
};

}  // namespace engine
