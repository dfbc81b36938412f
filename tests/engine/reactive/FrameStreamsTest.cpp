/*
 * Drives time-based streams by hand: the Frame helper runs the Update hooks with a chosen delta,
 * so no real clock is involved. Subscribing only starts a clock, and callbacks run inside later
 * frames. The tests keep each returned handle in a local, since letting go of it would end the
 * stream.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/reactive/FrameStreams.h"

using namespace engine;

namespace {

void Frame(float dt) { FrameHooks::Run(FramePhase::Update, dt); }

TEST(EveryFrame, PassesEachFramesDeltaUntilDisposed) {
    std::vector<float> seen;
    auto sub = Reactive::EveryFrame().Subscribe([&](float dt) { seen.push_back(dt); });
    Frame(0.016f);
    Frame(0.02f);
    sub.Dispose();
    Frame(0.016f);
    EXPECT_EQ(seen, (std::vector<float>{0.016f, 0.02f}));
}

TEST(Timer, FiresOnceAfterItsTimeThenCompletes) {
    int fired = 0, completed = 0;
    auto sub = Reactive::Timer(1.5f).Subscribe([&] { ++fired; }, [&] { ++completed; });
    EXPECT_EQ(fired, 0);  // never during Subscribe
    // Five quarters make 1.25, short of 1.5, and the sixth reaches it exactly because quarters
    // have no rounding error in binary.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    EXPECT_EQ(fired, 0);
    Frame(0.25f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(completed, 1);
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, ZeroFiresOnTheNextFrameAndADisposedTimerNever) {
    int zero = 0, cancelled = 0;
    auto a = Reactive::Timer(0).Subscribe([&] { ++zero; });
    auto b = Reactive::Timer(0.1f).Subscribe([&] { ++cancelled; });
    EXPECT_EQ(zero, 0);
    b.Dispose();
    Frame(0.2f);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(Timer, EachSubscriptionHasItsOwnClock) {
    auto timer = Reactive::Timer(1.0f);
    std::vector<char> order;
    auto first = timer.Subscribe([&] { order.push_back('a'); });
    Frame(0.5f);
    // This clock starts at 0.5, so it is due at 1.5, one frame after the first.
    auto second = timer.Subscribe([&] { order.push_back('b'); });
    Frame(0.5f);
    EXPECT_EQ(order, (std::vector<char>{'a'}));
    Frame(0.5f);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
}

TEST(Timer, ATimerStartedFromATimerCallback) {
    int chained = 0;
    Subscription next;
    // The inner handle is stored outside the lambda, or the chained timer would be released when
    // the callback returns.
    auto sub = Reactive::Timer(1.0f).Subscribe([&] { next = Reactive::Timer(1.0f).Subscribe([&] { ++chained; }); });
    Frame(1.0f);
    Frame(0.5f);
    EXPECT_EQ(chained, 0);
    Frame(0.5f);
    EXPECT_EQ(chained, 1);
}

TEST(Interval, TicksEveryPeriodCountingFromZero) {
    std::vector<int> ticks;
    auto sub = Reactive::Interval(0.5f).Subscribe([&](int n) { ticks.push_back(n); });
    Frame(0.25f);
    Frame(0.25f);
    // Tick 0 came at 0.5; this frame moves the clock to 1.5 and so covers ticks 1 and 2.
    Frame(1.0f);  // two periods in one frame
    sub.Dispose();
    Frame(1.0f);
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 2}));
}

}  // namespace
