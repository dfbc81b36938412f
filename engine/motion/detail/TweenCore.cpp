/*
 * Turns a time into a loop index and fraction, fires the start, update and complete callbacks
 * around each rendering, and runs the list of top-level tweens. Update adds the frame time to each
 * live, unpaused entry and calls Goto, which for a single value goes through BeginStep, Locate,
 * Apply and EndStep. Kill and KillAll only mark entries; Update is where they leave the list.
 * Loops that can reach user callbacks walk a copy, since a callback may register another tween.
 */
#include "engine/motion/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/motion/Tweens.h"

namespace engine::detail {
namespace {

std::vector<std::shared_ptr<TweenCore>>& Running() {
    static std::vector<std::shared_ptr<TweenCore>> list;
    return list;
}

// A tween given to a sequence after Register counts as gone here; from then on its parent
// positions it.
bool Gone(const std::shared_ptr<TweenCore>& c) { return c->killed || c->completed || c->sequenced; }

}  // namespace

bool NodeAlive(const NodeWeak& node) {
    auto n = node.lock();
    return n && !n->IsDestroyed();
}

bool ComponentAlive(const NodeWeak& node, const Component* component) {
    auto n = node.lock();
    if (!n || n->IsDestroyed()) return false;
    // Only the address is compared, so the component pointer may already dangle.
    for (const auto& c : n->Components())
        if (c.get() == component) return true;
    return false;
}

void Register(const std::shared_ptr<TweenCore>& core) {
    // One hook serves all tweens; a second would advance them twice per frame.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::Add(FramePhase::Update, FrameOrder::Tweens, [](float dt) { Tweens::Update(dt); });
    }
    Running().push_back(core);
}

bool TweenCore::Targets(const Node* node) const {
    if (!hasTarget || !node) return false;
    auto t = target.lock();
    return t.get() == node;
}

TweenCore::Progress TweenCore::Locate(float time) const {
    Progress p;
    float t = std::max(0.0f, time - delay);
    float d = Duration();
    int n = LoopCount();
    if (!(d > 0)) {
        // Zero length: at its end at once (endless zero-length loops end too, or they would spin).
        p.loop = Infinite() ? 0 : n - 1;
        p.fraction = 1;
        p.done = true;
        return p;
    }
    // Without this case the exact end would land on fraction 0 of a loop that does not exist: with
    // d 2 and n 3, t 6 gives loop 2, fraction 1 instead.
    if (!Infinite() && t >= d * static_cast<float>(n)) {
        p.loop = n - 1;
        p.fraction = 1;
        p.done = true;
        return p;
    }
    // With a delay of 0.5 and d 2, time 5.5 gives t 5 and q 2.5: loop 2, fraction 0.5.
    double q = static_cast<double>(t) / d;
    double whole = std::floor(q);
    // Keep the index representable; only its parity matters that far out.
    if (whole > 1e9) whole = 1e9 + std::fmod(whole, 2.0);
    p.loop = static_cast<int>(whole);
    p.fraction = static_cast<float>(q - std::floor(q));
    return p;
}

void TweenCore::FireStart() {
    if (onStart) {
        // Runs a copy, as the callback may replace or clear onStart while it executes.
        auto cb = onStart;
        cb();
    }
}

void TweenCore::FireComplete() {
    if (completed) return;
    // Set before the callback, so a CompleteNow made from inside it returns at once.
    completed = true;
    if (onComplete) {
        auto cb = onComplete;
        cb();
    }
}

bool TweenCore::KillIfGone() {
    if ((hasTarget && !NodeAlive(target)) || !Alive()) {
        killed = true;
        return true;
    }
    return false;
}

bool TweenCore::BeginStep(float time) {
    if (killed) return false;
    // The delay holds back only the first start. A started tween that its sequence moves back into
    // the delay still renders, at fraction 0.
    if (!started && time < delay) return false;
    if (KillIfGone()) return false;
    if (!started) {
        started = true;
        FireStart();
        if (killed) return false;
        if (!OnStarted()) return false;
    }
    return true;
}

void TweenCore::EndStep(bool done) {
    if (onUpdate) {
        auto cb = onUpdate;
        cb();
        if (killed) return;
    }
    // Leaving the end again clears completed, so onComplete can fire at the next arrival.
    if (done) FireComplete();
    else completed = false;
}

void TweenCore::CompleteNow() {
    if (killed || completed) return;
    if (Infinite()) {
        // An endless tween in loop 4 gets loops 5, which makes FullDuration finite and lets Locate
        // report that loop's end as done.
        int current = started ? Locate(elapsed).loop : 0;
        loops = current + 1;
    }
    elapsed = FullDuration();
    Goto(elapsed);
}

bool ValueTweenCore::OnStarted() {
    // onStart may have destroyed the target; the start values are read only after it.
    if (KillIfGone()) return false;
    Capture();
    return true;
}

void ValueTweenCore::Goto(float time) {
    if (!BeginStep(time)) return;
    Progress p = Locate(time);
    float f = Backward(p.loop) ? 1 - p.fraction : p.fraction;
    Apply(Ease::Evaluate(ease, f, overshoot));
    EndStep(p.done);
}

void ValueTweenCore::Rewind() {
    completed = false;
    // started stays set, so the captured start value is kept and onStart does not fire a second
    // time.
    if (!started || killed) return;
    if (KillIfGone()) return;
    Apply(0);
}

}  // namespace engine::detail

namespace engine::Tweens {

void Update(float deltaTime) {
    using detail::Running;
    // A snapshot: callbacks may start tweens (they begin next update) or kill any tween.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = Running();
    for (auto& c : snapshot) {
        if (detail::Gone(c) || c->paused) continue;
        c->elapsed += deltaTime;
        c->Goto(c->elapsed);
    }
    // Erases from the live list, not the snapshot, so tweens registered during the loop above are
    // kept.
    auto& list = Running();
    list.erase(std::remove_if(list.begin(), list.end(), detail::Gone), list.end());
}

int Kill(TweenTarget node, bool complete) {
    if (!node.node) return 0;
    int count = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = detail::Running();
    for (auto& c : snapshot) {
        if (detail::Gone(c)) continue;
        if (c->Targets(node.node)) {
            // Has to come before the kill, because CompleteNow does nothing on a killed tween.
            if (complete) c->CompleteNow();
            c->killed = true;
            ++count;
        } else {
            count += c->KillParts(node.node);
        }
    }
    return count;
}

int KillAll(bool complete) {
    int count = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = detail::Running();
    for (auto& c : snapshot) {
        if (detail::Gone(c)) continue;
        if (complete) c->CompleteNow();
        c->killed = true;
        ++count;
    }
    return count;
}

bool IsTweening(TweenTarget node) {
    if (!node.node) return false;
    for (auto& c : detail::Running())
        if (!detail::Gone(c) && c->Targets(node.node)) return true;
    return false;
}

// Finished entries can linger until the next Update, so the list size alone would count too many.
int ActiveCount() {
    int n = 0;
    for (auto& c : detail::Running())
        if (!detail::Gone(c)) ++n;
    return n;
}

}  // namespace engine::Tweens
