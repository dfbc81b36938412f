/*
 * Places child tweens and callbacks on one timeline and renders it at whatever time Goto is given.
 * Goto turns the time into a loop index and an eased position, plays out the loops passed since
 * the last call, and RenderAt then gives the children their local times. lastLoop_, lastPos_ and
 * the per-item marks remember what was already rendered and have to stay in step with one another.
 * Child tweens and callbacks can run user code that kills the sequence, so killed is tested again
 * before work goes on.
 */
#include "engine/motion/detail/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

void SequenceCore::Add(float start, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    start = std::max(0.0f, start);
    if (tween) {
        if (tween->sequenced || tween->started || tween->killed) {
            Log::Warning("Sequence", "a tween that already runs or belongs to a sequence was not added");
            return;
        }
        // An endless child has an infinite FullDuration, which would make duration_ infinite too,
        // so loops has to change before that is read below.
        if (tween->Infinite()) {
            Log::Warning("Sequence", "endless loops inside a sequence play once");
            tween->loops = 1;
        }
        tween->sequenced = true;
        // With duration_ at 3, a tween at 2 s with a 0.5 s delay and two loops of 1 s ends at 4.5,
        // so duration_ becomes 4.5.
        duration_ = std::max(duration_, start + tween->FullDuration());
        lastStart_ = start;
    } else {
        duration_ = std::max(duration_, start);
    }
    Item item;
    item.start = start;
    item.tween = std::move(tween);
    item.callback = std::move(callback);
    items_.push_back(std::move(item));
}

void SequenceCore::Shift(float seconds) {
    if (!(seconds > 0)) return;
    for (auto& it : items_) it.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

void SequenceCore::Goto(float time) {
    if (!BeginStep(time)) return;
    Progress p = Locate(time);
    // After a jump back nothing is replayed; the loops in between play again once time moves
    // forward.
    if (p.loop < lastLoop_) lastLoop_ = p.loop;
    // A frame far longer than the timeline: skip whole loops rather than replaying them all.
    constexpr int kMaxLoopsPerStep = 16;
    if (p.loop - lastLoop_ > kMaxLoopsPerStep) lastLoop_ = p.loop - kMaxLoopsPerStep;
    while (lastLoop_ < p.loop) {
        // Finishes the pass being left, at 0 for a backward one, so callbacks near its end are not
        // missed.
        RenderAt(Backward(lastLoop_) ? 0 : duration_);
        if (killed) return;
        ++lastLoop_;
        if (loopType == LoopType::Restart) RewindChildren();
        if (killed) return;
    }
    float f = Backward(p.loop) ? 1 - p.fraction : p.fraction;
    RenderAt(Ease::Evaluate(ease, f, overshoot) * duration_);
    if (killed) return;
    EndStep(p.done);
}

void SequenceCore::RenderAt(float pos) {
    pos = std::clamp(pos, 0.0f, duration_);
    // An equal position counts as forward, which lets a callback at 0 fire on the very first
    // render.
    const bool forward = pos >= lastPos_;
    const size_t count = items_.size();
    // Forward, later parts win; backward, earlier ones do — as when playing the other way.
    for (size_t k = 0; k < count && k < items_.size(); ++k) {
        size_t i = forward ? k : count - 1 - k;
        Item& it = items_[i];
        float local = pos - it.start;
        if (!it.tween) {
            // Going backward, reaching the exact start rearms too: a callback at 0 never sees a
            // negative local time.
            if (local < 0 || (!forward && local <= 0)) it.fired = false;
            if (forward && local >= 0 && !it.fired) {
                it.fired = true;
                auto cb = it.callback;  // the item may move if the callback extends the timeline
                if (cb) cb();
                if (killed) return;
            }
            continue;
        }
        auto tween = it.tween;
        if (tween->killed) continue;
        float at = local < 0 ? -1.0f : std::min(local, tween->FullDuration());
        if (at == it.lastLocal) continue;
        // Stored before the call, because user code run by the child may add items and move this
        // one.
        it.lastLocal = at;
        if (at < 0) tween->Rewind();
        else tween->Goto(at);
        if (killed) return;
    }
    lastPos_ = pos;
}

void SequenceCore::RewindChildren() {
    // Last to first, so where two children drive the same value, the earlier one's start value
    // remains.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& it = items_[k];
        it.fired = false;
        if (it.tween && it.lastLocal >= 0) {
            it.lastLocal = -1;
            auto tween = it.tween;
            tween->Rewind();
            if (killed) return;
        }
    }
    lastPos_ = 0;
}

void SequenceCore::Rewind() {
    completed = false;
    if (!started || killed) return;
    RewindChildren();
    lastLoop_ = 0;
}

// Killed parts stay in items_ and keep their share of the duration; RenderAt passes over them.
int SequenceCore::KillParts(const Node* node) {
    int count = 0;
    for (auto& it : items_) {
        if (!it.tween || it.tween->killed) continue;
        if (it.tween->Targets(node)) {
            it.tween->killed = true;
            ++count;
        } else {
            count += it.tween->KillParts(node);
        }
    }
    return count;
}

}  // namespace engine::detail
