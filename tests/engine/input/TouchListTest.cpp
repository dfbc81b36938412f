/*
 * Feeds raw down, move and up events into Input and checks the touch list and primary pointer
 * state it publishes. Events wait in a queue until the fixture's Frame() runs, so every Feed call
 * here is followed by a frame before the list is read. The fixture's own Down, Move and Up need no
 * further Frame() call. Input is static state shared by the tests, so each one begins with a new
 * PointerFixture.
 */
#include <gtest/gtest.h>

#include "engine/input/PointerListener.h"
#include "support/PointerFixture.h"

using namespace engine;
using testsupport::PointerFixture;

namespace {

struct Expect {
    int count;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

TEST(TouchList, PhasesAndMovementPerFrame) {
    // One fixture serves all the rows, so their order matters: each delta is measured from the
    // position the row before left behind.
    PointerFixture f;
    struct Step {
        const char* what;
        std::function<void()> feed;
        Expect expect;
    };
    std::vector<Step> steps = {
        {"down", [] { Input::FeedDown(7, {100, 100}); }, {1, TouchPhase::Began, {100, 100}, {0, 0}}},
        {"move", [] { Input::FeedMove(7, {110, 95}); }, {1, TouchPhase::Moved, {110, 95}, {10, -5}}},
        {"two moves in a frame add up",
         [] {
             // From (110, 95) to (120, 95) and then (130, 100) gives (10, 0) plus (10, 5), a delta
             // of (20, 5) for the frame.
             Input::FeedMove(7, {120, 95});
             Input::FeedMove(7, {130, 100});
         },
         {1, TouchPhase::Moved, {130, 100}, {20, 5}}},
        {"no event", [] {}, {1, TouchPhase::Stationary, {130, 100}, {0, 0}}},
        {"move to the same spot", [] { Input::FeedMove(7, {130, 100}); }, {1, TouchPhase::Stationary, {130, 100}, {0, 0}}},
        {"up with movement", [] { Input::FeedUp(7, {140, 100}); }, {1, TouchPhase::Ended, {140, 100}, {10, 0}}},
        {"gone", [] {}, {0, TouchPhase::Began, {}, {}}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.feed();
        f.Frame();
        ASSERT_EQ(Input::TouchCount(), s.expect.count);
        // With an empty list there is no element 0 to read; the phase in the last row is only a
        // filler.
        if (!s.expect.count) continue;
        const Touch& t = Input::Touches()[0];
        EXPECT_EQ(t.fingerId, 7);
        EXPECT_EQ(t.phase, s.expect.phase);
        EXPECT_EQ(t.position, s.expect.position);
        EXPECT_EQ(t.deltaPosition, s.expect.delta);
    }
}

TEST(TouchList, DownAndUpInOneFrameShowBeganThenEnded) {
    PointerFixture f;
    Input::FeedDown(0, {10, 10});
    // A finger shows one phase per frame, so the release has to wait for the next frame. Were both
    // events applied at once, a quick tap would never show as pressed.
    Input::FeedUp(0, {10, 10});
    f.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    f.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchList, PrimaryPointerTransitions) {
    PointerFixture f;
    f.Down(10, 20);
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    f.Move(30, 40);
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
    f.Up(35, 40);
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    f.Frame();
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), Vec2(35, 40));  // the last known position stays
}

TEST(TouchList, EventsOfUnknownFingersAreIgnored) {
    PointerFixture f;
    Input::FeedMove(3, {10, 10});
    Input::FeedUp(3, {10, 10});
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
}

TEST(TouchList, MultiTouchSwitch) {
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi);
        PointerFixture f;
        Input::SetMultiTouchEnabled(multi);
        EXPECT_EQ(Input::MultiTouchEnabled(), multi);
        Input::FeedDown(1, {10, 10});
        f.Frame();
        // The second finger lands a frame later, by which time finger 1 has turned Stationary.
        // With the switch off it is dropped and finger 1 stays the only touch.
        Input::FeedDown(2, {500, 10});
        f.Frame();
        ASSERT_EQ(Input::TouchCount(), multi ? 2 : 1);
        EXPECT_EQ(Input::Touches()[0].fingerId, 1);
        EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
        if (multi) {
            EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);
        }
    }
}

TEST(TouchList, ResetForgetsFingersAndQueuedEvents) {
    PointerFixture f;
    f.Down(10, 10);
    Input::FeedMove(0, {50, 50});
    // At this point one finger is down and a move is still queued; neither may come back in the
    // next frame.
    Input::Reset();
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(TouchList, PointerHandlersSeeTheTouchListOfTheirOwnFrame) {
    // Shake detection reads Touches() inside drag handlers: the list must already describe
    // the frame whose event is being delivered, not the one before.
    PointerFixture f;
    auto& box = f.Box("shaker", 0, 0, 500, 500);
    auto* listener = box.AddComponent<PointerListener>();
    std::vector<Touch> seenAtDown, seenAtDrag;
    // The handlers copy the list, because the assertions run after delivery, when the live list
    // may have changed.
    listener->Add(IPointerHandler::Down, [&](const PointerEventData&) { seenAtDown = Input::Touches(); });
    listener->Add(IPointerHandler::Drag, [&](const PointerEventData&) { seenAtDrag = Input::Touches(); });
    f.Down(100, 100);
    ASSERT_EQ(seenAtDown.size(), 1u);
    EXPECT_EQ(seenAtDown[0].phase, TouchPhase::Began);
    f.Move(100, 140);
    // Each drag overwrites the copy, so the last one counts: 110 - 140 = -30. A list one frame old
    // would show +40.
    f.Move(100, 110);
    ASSERT_EQ(seenAtDrag.size(), 1u);
    EXPECT_EQ(seenAtDrag[0].phase, TouchPhase::Moved);
    EXPECT_EQ(seenAtDrag[0].deltaPosition, (Vec2{0, -30}));
}

}  // namespace
