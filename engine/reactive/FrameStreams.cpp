/*
 * Turns frame ticks into observable streams. EveryFrame relays the delta time through one shared
 * subject, while each Timer or Interval subscription adds an entry to a shared list that
 * UpdateTimers advances. The frame hooks are added on first use, and disposing a timer only marks
 * its entry dead, leaving removal to the end of an update.
 */
#include "engine/reactive/FrameStreams.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/reactive/Subject.h"

namespace engine::Reactive {
namespace {

Subject<float>& FrameSubject() {
    static Subject<float> subject;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::Add(FramePhase::Update, FrameOrder::EveryFrame, [](float dt) { subject.OnNext(dt); });
    }
    return subject;
}

// Serves both kinds of stream: Timer fills once, Interval fills each and sets repeat.
struct TimerEntry {
    float period = 0;
    float elapsed = 0;
    bool repeat = false;
    int ticks = 0;
    bool alive = true;
    Observer<Unit> once;
    Observer<int> each;
};

std::vector<std::shared_ptr<TimerEntry>>& Timers() {
    static std::vector<std::shared_ptr<TimerEntry>> list;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::Add(FramePhase::Update, FrameOrder::Timers, [](float dt) { UpdateTimers(dt); });
    }
    return list;
}

Subscription AddTimer(std::shared_ptr<TimerEntry> entry) {
    Timers().push_back(entry);
    // Weak, so a subscription kept after its timer ended does not hold on to the callbacks.
    std::weak_ptr<TimerEntry> weak = entry;
    return Subscription([weak] {
        if (auto e = weak.lock()) e->alive = false;
    });
}

}  // namespace

Observable<float> EveryFrame() { return FrameSubject().AsObservable(); }

Observable<Unit> Timer(float seconds) {
    return Observable<Unit>([seconds](Observer<Unit> o) {
        auto e = std::make_shared<TimerEntry>();
        e->period = std::max(0.0f, seconds);
        e->once = std::move(o);
        return AddTimer(std::move(e));
    });
}

Observable<int> Interval(float seconds) {
    return Observable<int>([seconds](Observer<int> o) {
        auto e = std::make_shared<TimerEntry>();
        e->period = std::max(0.0f, seconds);
        e->repeat = true;
        e->each = std::move(o);
        return AddTimer(std::move(e));
    });
}

void UpdateTimers(float deltaTime) {
    // Timers started by a callback begin counting on the next frame.
    std::vector<std::shared_ptr<TimerEntry>> snapshot = Timers();
    for (auto& e : snapshot) {
        // An earlier callback in this same pass may have disposed this entry.
        if (!e->alive) continue;
        e->elapsed += deltaTime;
        if (!e->repeat) {
            if (e->elapsed < e->period) continue;
            e->alive = false;
            if (e->once.onNext) e->once.onNext(Unit{});
            if (e->once.onCompleted) e->once.onCompleted();
            continue;
        }
        // Handled apart, since subtracting a zero period in the loop below would never end it.
        if (e->period <= 0) {  // no period: once per frame
            if (e->each.onNext) e->each.onNext(e->ticks++);
            continue;
        }
        // Time left over carries into the next frame: with period 0.5, a frame of 1.25 ticks twice
        // and leaves 0.25. Checking alive on each turn lets a callback that disposes the interval
        // stop the remaining ticks.
        while (e->alive && e->elapsed >= e->period) {
            e->elapsed -= e->period;
            if (e->each.onNext) e->each.onNext(e->ticks++);
        }
    }
    auto& list = Timers();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return !e->alive; }), list.end());
}

}  // namespace engine::Reactive
