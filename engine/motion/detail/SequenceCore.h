#pragma once
// The timeline behind Sequence.
#include <vector>

#include "engine/motion/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // tween or callback at `start` seconds into the timeline.
    void Add(float start, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    void Shift(float seconds);  // moves everything later (prepend)
    void Extend(float seconds) { duration_ += seconds; }
    float LastStart() const { return lastStart_; }

    float Duration() const override { return duration_; }
    void Goto(float time) override;
    void Rewind() override;
    int KillParts(const Node* node) override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;      // callbacks: fired during the current forward pass
        float lastLocal = -1;    // tweens: last local time rendered (-1: before its start)
    };
    // Renders the children at timeline position `pos` (0..duration).
    void RenderAt(float pos);
    void RewindChildren();

    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
    float lastPos_ = 0;
    int lastLoop_ = 0;
};

}  // namespace engine::detail
