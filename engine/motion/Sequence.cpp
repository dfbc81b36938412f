/*
 * Builds a timeline by turning chained calls into time offsets on one shared core. Each building
 * call first makes sure the core exists, then adds an entry, extends the end or shifts what is
 * there to make room in front. An empty tween handle adds nothing but still creates the timeline.
 */
#include "engine/motion/Sequence.h"

#include "engine/motion/detail/SequenceCore.h"

namespace engine {
namespace {
// The cast is unchecked; it holds because EnsureCore is what fills a Sequence's core_.
detail::SequenceCore* AsSequence(detail::TweenCore* c) { return static_cast<detail::SequenceCore*>(c); }
}  // namespace

// Registers the core once, on first use. A Sequence copied before that gets its own timeline; one
// copied afterwards shares this one.
detail::TweenCore* Sequence::EnsureCore() {
    if (!core_) {
        auto core = std::make_shared<detail::SequenceCore>();
        detail::Register(core);
        core_ = core;
    }
    return core_.get();
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    auto* s = AsSequence(EnsureCore());
    if (tween.core_) s->Add(s->Duration(), tween.core_, {});
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    auto* s = AsSequence(EnsureCore());
    if (tween.core_) s->Add(s->LastStart(), tween.core_, {});
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    auto* s = AsSequence(EnsureCore());
    if (tween.core_) s->Add(time, tween.core_, {});
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    auto* s = AsSequence(EnsureCore());
    if (!tween.core_) return *this;
    auto& t = *tween.core_;
    // Room is made before the tween goes in at 0: a full duration of 1 s moves an entry at 2 s to
    // 3 s. A tween already sequenced, started or killed causes no shift.
    if (!t.sequenced && !t.started && !t.killed) {
        if (t.Infinite()) t.loops = 1;  // Add would do the same, after the shift was measured
        s->Shift(t.FullDuration());
    }
    s->Add(0, tween.core_, {});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = AsSequence(EnsureCore());
    if (seconds > 0) s->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    AsSequence(EnsureCore())->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto* s = AsSequence(EnsureCore());
    s->Add(s->Duration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    AsSequence(EnsureCore())->Add(time, nullptr, std::move(callback));
    return *this;
}

float Sequence::Duration() const { return core_ ? core_->Duration() : 0; }

}  // namespace engine
