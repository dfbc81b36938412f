/*
 * Exercises push streams, the handles that keep an observer attached, and a value holder that
 * reports changes. Subscribe returns a handle, and disposing, destroying or overwriting it
 * detaches the observer, so a test keeps the handle for as long as it expects calls. Several tests
 * change the observer list, the value or the subject itself while a notification is still running,
 * where order and lifetime matter most. Callbacks write into locals that are then compared with
 * exact sequences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Subject.h"

using namespace engine;

namespace {

TEST(Subject, DeliversToEveryObserverInSubscriptionOrder) {
    Subject<int> s;
    std::vector<std::string> log;
    auto a = s.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

// The rounds list the observers called, by index. A victim that already had its turn still shows
// in the first round: 2 releasing 0 gives {0, 1, 2} and then {1, 2}. One still waiting is skipped
// at once: 0 releasing 2 gives {0, 1} both times.
TEST(Subject, UnsubscribingDuringANotification) {
    struct Case {
        const char* name;
        int disposer;  // which observer disposes
        int victim;    // whose subscription it disposes
        std::vector<int> firstRound, secondRound;
    } cases[] = {
        {"itself", 0, 0, {0, 1, 2}, {1, 2}},
        {"a later one", 0, 2, {0, 1}, {0, 1}},
        {"an earlier one", 2, 0, {0, 1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> s;
        std::vector<int> calls;
        // Declared after the subject, so the handles are destroyed before it.
        Subscription subs[3];
        bool once = false;
        for (int i = 0; i < 3; ++i)
            subs[i] = s.Subscribe([&, i](int) {
                calls.push_back(i);
                // The flag limits the disposal to the first round; the second only shows who is
                // left.
                if (i == c.disposer && !once) {
                    once = true;
                    subs[c.victim].Dispose();
                }
            });
        s.OnNext(1);
        EXPECT_EQ(calls, c.firstRound);
        calls.clear();
        s.OnNext(2);
        EXPECT_EQ(calls, c.secondRound);
    }
}

TEST(Subject, SubscribingDuringANotificationHearsOnlyLaterValues) {
    Subject<int> s;
    std::vector<int> late;
    Subscription inner;
    auto outer = s.Subscribe([&](int) {
        // Without the check, the second value would replace the inner handle with a new
        // subscription that hears only values after 2, and the log would stay empty.
        if (!inner.IsActive()) inner = s.Subscribe([&](int v) { late.push_back(v); });
    });
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(Subject, DestroyedFromInsideItsOwnNotification) {
    auto s = std::make_unique<Subject<int>>();
    int calls = 0;
    // Resetting the pointer destroys the subject while its OnNext is still on the stack. The round
    // must still finish, so the observer after this one is called too and the count reaches 2.
    auto a = s->Subscribe([&](int) {
        ++calls;
        s.reset();
    });
    auto b = s->Subscribe([&](int) { ++calls; });
    s->OnNext(1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(calls, 2);
    // A handle can outlive its subject, and disposing it then must not touch the destroyed object.
    a.Dispose();  // after the subject is gone
}

TEST(Subject, CompletionEndsTheStream) {
    Subject<int> s;
    int values = 0, completions = 0;
    auto sub = s.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    s.OnNext(1);
    s.OnCompleted();
    s.OnCompleted();
    s.OnNext(2);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);
    int late = 0;
    // Subscribing to a finished stream reports completion at once and leaves no observer behind,
    // hence the count of zero.
    auto after = s.Subscribe([&](int) {}, [&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(s.ObserverCount(), 0u);
}

TEST(Subscription, ReleasesOnScopeExitAndOnMoveAssignment) {
    Subject<int> s;
    int a = 0, b = 0;
    {
        auto sub = s.Subscribe([&] { ++a; });
        s.OnNext(0);
    }
    s.OnNext(0);
    EXPECT_EQ(a, 1);

    auto sub = s.Subscribe([&] { ++a; });
    // The right side subscribes first, and the assignment then drops the old handle, so the next
    // value raises only b.
    sub = s.Subscribe([&] { ++b; });  // the first one is released
    s.OnNext(0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    Subscription moved = std::move(sub);
    // Moving hands over the one registration: the source handle goes inactive, and the observer
    // still hears each value once.
    EXPECT_FALSE(sub.IsActive());
    s.OnNext(0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(s.ObserverCount(), 1u);
}

TEST(SubscriptionSet, ClearReleasesEverythingAtOnceAndTheSetStaysUsable) {
    Subject<int> s;
    SubscriptionSet set;
    int calls = 0;
    for (int i = 0; i < 3; ++i) set += s.Subscribe([&] { ++calls; });
    s.OnNext(0);
    EXPECT_EQ(calls, 3);
    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(s.ObserverCount(), 0u);
    s.OnNext(0);
    EXPECT_EQ(calls, 3);
    set.Add(s.Subscribe([&] { ++calls; }));
    s.OnNext(0);
    EXPECT_EQ(calls, 4);
}

TEST(SubscriptionSet, ClearedFromInsideOneOfItsOwnCallbacks) {
    Subject<int> s;
    SubscriptionSet set;
    int calls = 0;
    set += s.Subscribe([&] {
        // Clearing here releases the running callback's own subscription as well as the one still
        // waiting, so the first value counts 1 and the second adds nothing.
        ++calls;
        set.Clear();
    });
    set += s.Subscribe([&] { ++calls; });
    s.OnNext(0);
    s.OnNext(0);
    EXPECT_EQ(calls, 1);  // the second was released before its turn
}

TEST(SubscriptionSet, DestructorReleases) {
    Subject<int> s;
    int calls = 0;
    {
        SubscriptionSet set;
        set += s.Subscribe([&] { ++calls; });
    }
    s.OnNext(0);
    EXPECT_EQ(calls, 0);
}

TEST(ObservableValue, NotifiesOnlyOnChange) {
    ObservableValue<bool> isSwipe{false};
    std::vector<bool> seen;
    auto sub = isSwipe.Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());  // no call with the current value
    // Equal to the starting value, so nobody is told.
    isSwipe.Set(false);
    isSwipe.Set(true);
    isSwipe.Set(true);
    isSwipe.Set(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(isSwipe.Value());
}

TEST(ObservableValue, SubscribeWithCurrentCallsOnceAtOnce) {
    ObservableValue<std::string> name{"start.game.pizza"};
    std::vector<std::string> seen;
    auto sub = name.SubscribeWithCurrent([&](const std::string& v) { seen.push_back(v); });
    name.Set("start.game.cake");
    EXPECT_EQ(seen, (std::vector<std::string>{"start.game.pizza", "start.game.cake"}));
}

TEST(ObservableValue, AnObserverThatSetsTheValueAgain) {
    ObservableValue<int> count{0};
    std::vector<int> first, second;
    auto a = count.Subscribe([&](int v) {
        first.push_back(v);
        // Setting 2 inside the callback for 1 starts a nested round that tells both observers of
        // 2. When control returns to the outer round, it must not go on to hand the outdated 1 to
        // the second observer.
        if (v == 1) count.Set(2);
    });
    auto b = count.Subscribe([&](int v) { second.push_back(v); });
    count.Set(1);
    EXPECT_EQ(count.Value(), 2);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    // Not told of 1 before 2 came: it hears 2 only, never a stale value last.
    EXPECT_EQ(second, (std::vector<int>{2}));
}

TEST(Observable, WhereSelectAndTake) {
    Subject<int> s;
    std::vector<std::string> out;
    bool completed = false;
    auto sub = s.AsObservable()
                   .Where([](int v) { return v % 2 == 0; })
                   .Select([](int v) { return "n" + std::to_string(v); })
                   .Take(2)
                   .Subscribe([&](const std::string& v) { out.push_back(v); }, [&] { completed = true; });
    // Of 1 to 6, the filter passes 2, 4 and 6. Take completes on the second of these and detaches,
    // so 6 never reaches the output.
    for (int i = 1; i <= 6; ++i) s.OnNext(i);
    EXPECT_EQ(out, (std::vector<std::string>{"n2", "n4"}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(s.ObserverCount(), 0u);  // Take let go of its source

    int first = 0;
    auto once = s.AsObservable().First().Subscribe([&](int v) { first = v; });
    s.OnNext(7);
    s.OnNext(8);
    EXPECT_EQ(first, 7);

    // A default-built observable has no source, so subscribing yields an inactive handle.
    Observable<int> empty;
    auto none = empty.Subscribe([](int) {});
    EXPECT_FALSE(none.IsActive());
}

}  // namespace
