/*
 * Checks how raw pointer input turns into events on UI nodes: which node a point hits, how an
 * event climbs to an ancestor that handles it, and the order of enter, down, drag, up, click and
 * exit. PointerFixture builds boxes on a canvas, and Record makes a node append "name:kind" to
 * events and the matching details to data. Down, Move, Up and Tap drive one finger; tests that
 * need several inputs in one frame feed Input directly and then call Frame. Expected lists are
 * compared whole, so an extra or misplaced event fails as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "support/PointerFixture.h"

using namespace engine;
using testsupport::PointerFixture;
using Strings = std::vector<std::string>;

namespace {

struct Overlap : PointerFixture {
    // "below" and "above" cover the same square; "above" is the later sibling.
    Node& below = Box("below", 100, 100, 200, 200);
    // Members are built in declaration order, so below is added first and above becomes the later
    // sibling. Swapping the two declarations would reverse the expected results.
    Node& above = Box("above", 100, 100, 200, 200);
    Overlap() {
        Record(below, IPointerHandler::Down);
        Record(above, IPointerHandler::Down);
    }
};

struct RaycastCase {
    const char* name;
    std::function<void(Overlap&)> arrange;
    const char* expected;  // node that takes the down, "" for none
};

class RaycastTest : public ::testing::TestWithParam<RaycastCase> {};

TEST_P(RaycastTest, DownGoesToTheTopmostCatcher) {
    Overlap f;
    GetParam().arrange(f);
    f.Down(150, 150);
    std::string expected = GetParam().expected;
    if (expected.empty()) EXPECT_TRUE(f.events.empty());
    else EXPECT_EQ(f.events, Strings{expected + ":down"});
}

// Hits follow drawing order: below, then below's children, then above, then above's children, with
// the last one on top. That is why a child of below loses to above, while a child of above wins
// over its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RaycastCase{"LaterSiblingIsOnTop", [](Overlap&) {}, "above"},
        RaycastCase{"NoRaycastTargetPassesThrough",
                    [](Overlap& f) { f.above.GetComponent<Graphic>()->raycastTarget = false; }, "below"},
        RaycastCase{"DisabledGraphicPassesThrough",
                    [](Overlap& f) { f.above.GetComponent<Graphic>()->SetEnabled(false); }, "below"},
        RaycastCase{"InactiveNodePassesThrough", [](Overlap& f) { f.above.SetActive(false); }, "below"},
        RaycastCase{"ReorderedSiblingIsOnTop", [](Overlap& f) { f.below.SetAsLastSibling(); }, "below"},
        RaycastCase{"GroupNotBlockingRaycasts",
                    [](Overlap& f) { f.above.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "below"},
        RaycastCase{"DisabledGroupStillLetsItCatch",
                    [](Overlap& f) {
                        auto* g = f.above.AddComponent<CanvasGroup>();
                        g->blocksRaycasts = false;
                        g->SetEnabled(false);
                    },
                    "above"},
        RaycastCase{"GroupOnTheCanvasBlocksAll",
                    [](Overlap& f) { f.canvas.Root().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, ""},
        RaycastCase{"FilterSkipsAHit",
                    [](Overlap&) { EventSystem::SetRaycastFilter([](const Node& n) { return n.Name() != "above"; }); },
                    "below"},
        RaycastCase{"ChildOfTheLowerNodeIsAboveItsParentOnly",
                    [](Overlap& f) {
                        Node& child = f.Box(f.below, "child", 0, 0, 200, 200);
                        f.Record(child, IPointerHandler::Down);
                    },
                    "above"},
        RaycastCase{"ChildDrawsAboveItsParent",
                    [](Overlap& f) {
                        Node& child = f.Box(f.above, "child", 0, 0, 200, 200);
                        f.Record(child, IPointerHandler::Down);
                    },
                    "child"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, MissesOutsideEveryRectAndFollowsTheCanvasScale) {
    PointerFixture f;
    f.Box("box", 100, 100, 200, 200);
    EXPECT_EQ(EventSystem::Raycast(f.canvas, {50, 50}), nullptr);
    // The box covers 100 to 300 at full scale, so 299 is just inside. After the resize, 200 lies
    // outside the range of 50 to 150 and 120 lies inside; an unscaled test would still hit at 200.
    ASSERT_NE(EventSystem::Raycast(f.canvas, {299, 299}), nullptr);
    f.canvas.SetScreenSize(1280, 720);  // half scale: the box spans 50..150 pixels
    EXPECT_EQ(EventSystem::Raycast(f.canvas, {200, 200}), nullptr);
    ASSERT_NE(EventSystem::Raycast(f.canvas, {120, 120}), nullptr);
}

TEST(Bubbling, EventsGoToTheNearestAncestorHandlingThatKind) {
    PointerFixture f;
    Node& panel = f.Box("panel", 0, 0, 1000, 1000);
    Node& icon = f.Box(panel, "icon", 100, 100, 100, 100);
    f.Record(panel, IPointerHandler::Down | IPointerHandler::Click);
    f.Record(icon, IPointerHandler::Enter);  // handles enter only: down and click bubble past it
    f.Tap(150, 150);
    // The press hits icon, but the search for a handler is made per event kind, so down and click
    // go up to panel while enter stays with icon.
    EXPECT_EQ(f.events, (Strings{"icon:enter", "panel:down", "panel:click"}));
}

TEST(Sequence, TapSendsEnterDownUpClickExit) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 100, 100);
    f.Record(b);
    f.Tap(50, 50);
    EXPECT_EQ(f.events, (Strings{"b:enter", "b:down", "b:up", "b:click", "b:exit"}));
    ASSERT_EQ(f.data.size(), 5u);
    const PointerEventData& click = f.data[3];
    EXPECT_EQ(click.pressTarget, &b);
    EXPECT_EQ(click.currentTarget, &b);
    EXPECT_EQ(click.pressPosition, Vec2(50, 50));
    EXPECT_EQ(click.clickCount, 1);
}

TEST(Sequence, DownAndUpInOneFrameStillClick) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 100, 100);
    f.Record(b, IPointerHandler::Click);
    // Both inputs arrive before the one Frame call; keeping just the final state of the finger
    // would lose the press and with it the click.
    Input::FeedDown(0, {10, 10});
    Input::FeedUp(0, {10, 10});
    f.Frame();
    EXPECT_EQ(f.events, Strings{"b:click"});
}

TEST(Sequence, ReleaseElsewhereDoesNotClick) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 100, 100);
    f.Box("other", 500, 0, 100, 100);
    f.Record(b, IPointerHandler::Up | IPointerHandler::Click | IPointerHandler::Exit);
    f.Down(50, 50);
    f.Move(550, 50);
    f.Up(550, 50);
    // The exit comes with the move off b. The up still goes to the pressed node, but there is no
    // click because the release is over another node.
    EXPECT_EQ(f.events, (Strings{"b:exit", "b:up"}));
}

TEST(Sequence, DragOnTheSameNodeKeepsTheClickAndUpComesBeforeEndDrag) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 400, 400);
    f.Record(b);
    f.Down(50, 50);
    f.Move(80, 50);
    f.Move(100, 60);
    f.Up(100, 60);
    // The first move covers 30 pixels, past the threshold, and so sends both begindrag and drag.
    // Press and release hit the same node, so the click survives the drag.
    EXPECT_EQ(f.events, (Strings{"b:enter", "b:down", "b:begindrag", "b:drag", "b:drag", "b:up", "b:click",
                                 "b:enddrag", "b:exit"}));
    // begindrag, the two drags, and the moves carry their own movement
    EXPECT_EQ(f.data[2].delta, Vec2(30, 0));
    // Index 4 is the second drag: from (80, 50) to (100, 60), counted from the previous move and
    // not from the press.
    EXPECT_EQ(f.data[4].delta, Vec2(20, 10));
    EXPECT_TRUE(f.data[4].dragging);
    EXPECT_TRUE(f.data[7].dragging);  // still set while the drag ends
}

TEST(Sequence, DragHandledByAnAncestorCancelsTheChildsPress) {
    PointerFixture f;
    Node& strip = f.Box("strip", 0, 0, 1000, 400);
    Node& item = f.Box(strip, "item", 0, 0, 200, 200);
    f.Record(strip, IPointerHandler::BeginDrag | IPointerHandler::Drag | IPointerHandler::EndDrag);
    f.Record(item, IPointerHandler::Down | IPointerHandler::Up | IPointerHandler::Click);
    f.Down(50, 50);
    f.Move(150, 50);
    f.Up(150, 50);
    // item has no drag handler, so the drag goes to strip. As it starts, item gets its up early
    // and loses the click, which is why the up precedes begindrag and none follows the release.
    EXPECT_EQ(f.events, (Strings{"item:down", "item:up", "strip:begindrag", "strip:drag", "strip:enddrag"}));
}

TEST(Sequence, CrossingElementsSendsExitThenEnterAndKeepsTheCommonParent) {
    PointerFixture f;
    Node& panel = f.Box("panel", 0, 0, 1000, 1000);
    Node& a = f.Box(panel, "a", 0, 0, 100, 100);
    Node& b = f.Box(panel, "b", 200, 0, 100, 100);
    for (Node* n : {&panel, &a, &b}) f.Record(*n, IPointerHandler::Enter | IPointerHandler::Exit);
    f.Down(50, 50);
    f.Move(250, 50);
    f.Up(250, 50);
    // panel is the parent of both a and b, so the move between them sends it nothing. It gets its
    // exit on release, after b, from the inside outwards.
    EXPECT_EQ(f.events, (Strings{"a:enter", "panel:enter", "a:exit", "b:enter", "b:exit", "panel:exit"}));
}

struct ThresholdCase {
    float dx, dy;
    bool drags;
};

class DragThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(DragThresholdTest, DragStartsAtTenPixelsFromThePress) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 400, 400);
    f.Record(b, IPointerHandler::BeginDrag | IPointerHandler::Click);
    f.Down(100, 100);
    f.Move(100 + GetParam().dx, 100 + GetParam().dy);
    f.Up(100 + GetParam().dx, 100 + GetParam().dy);
    if (GetParam().drags) EXPECT_EQ(f.events, (Strings{"b:begindrag", "b:click"}));
    else EXPECT_EQ(f.events, Strings{"b:click"});
}

// The distance is the straight line from the press, and 10 itself counts. (6, 6) is about 8.5 and
// stays a click, though its sum is 12; (-8, 8) is about 11.3 and drags, though neither axis
// reaches 10.
INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdTest,
                         ::testing::Values(ThresholdCase{9, 0, false}, ThresholdCase{0, -9, false},
                                           ThresholdCase{6, 6, false}, ThresholdCase{10, 0, true},
                                           ThresholdCase{-8, 8, true}, ThresholdCase{0, 40, true}));

TEST(Sequence, ClickCountRisesForQuickRepeats) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 100, 100);
    f.Record(b, IPointerHandler::Click);
    f.Tap(50, 50);
    f.Tap(50, 50);
    // The idle frames let the repeat interval run out, so the third tap starts again at 1 instead
    // of reaching 3.
    for (int i = 0; i < 60; ++i) f.Frame();
    f.Tap(50, 50);
    ASSERT_EQ(f.data.size(), 3u);
    EXPECT_EQ(f.data[0].clickCount, 1);
    EXPECT_EQ(f.data[1].clickCount, 2);
    EXPECT_EQ(f.data[2].clickCount, 1);
}

struct MidGestureCase {
    const char* name;
    std::function<void(Node&)> act;
};

class MidGestureTest : public ::testing::TestWithParam<MidGestureCase> {};

TEST_P(MidGestureTest, NodeGoingAwayDuringAGestureGetsNoMoreEvents) {
    PointerFixture f;
    Node& parent = f.Box(f.canvas.Root(), "parent", 0, 0, 1000, 1000, false);
    // A weak reference, so the test does not keep the node alive after the handler has destroyed
    // it. b must not be used once Down has been sent.
    NodeWeak weak = f.Box(parent, "b", 0, 0, 400, 400).weak_from_this();
    Node& b = *weak.lock();
    f.Record(b);
    auto* l = b.GetComponent<PointerListener>();
    auto act = GetParam().act;
    // Added after Record's own listener, so "b:down" is recorded before act takes the node away.
    l->Add(IPointerHandler::Down, [&b, act](const PointerEventData&) { act(b); });
    f.Down(50, 50);
    f.Move(100, 50);
    f.Move(150, 50);
    f.Up(150, 50);
    // Even exit is missing: once the node is gone or input is reset, the rest of the gesture
    // records nothing.
    EXPECT_EQ(f.events, (Strings{"b:enter", "b:down"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidGestureTest,
    ::testing::Values(MidGestureCase{"Destroyed", [](Node& n) { n.Destroy(); }},
                      MidGestureCase{"Deactivated", [](Node& n) { n.SetActive(false); }},
                      MidGestureCase{"ParentDeactivated", [](Node& n) { n.Parent()->SetActive(false); }},
                      MidGestureCase{"Detached", [](Node& n) { n.Destroy(); n.SetParent(nullptr); }},
                      MidGestureCase{"InputReset", [](Node&) { Input::Reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequence, ListenerRemovingItselfRunsOnceAndOthersStillRun) {
    PointerFixture f;
    Node& b = f.Box("b", 0, 0, 100, 100);
    auto* l = b.AddComponent<PointerListener>();
    int first = 0, second = 0, id = 0;
    // id is captured by reference because Add returns it after the lambda has been made. The
    // handler removes itself in the middle of the dispatch, which must not skip the next one.
    id = l->Add(IPointerHandler::Click, [&](const PointerEventData&) { ++first; l->Remove(id); });
    l->Add(IPointerHandler::Click, [&](const PointerEventData&) { ++second; });
    f.Tap(50, 50);
    f.Tap(50, 50);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(l->HandledKinds(), unsigned(IPointerHandler::Click));
}

TEST(Sequence, TwoFingersGestureIndependentlyWithMultiTouch) {
    PointerFixture f;
    Node& a = f.Box("a", 0, 0, 100, 100);
    Node& b = f.Box("b", 500, 0, 100, 100);
    f.Record(a, IPointerHandler::Down | IPointerHandler::Click);
    f.Record(b, IPointerHandler::Down | IPointerHandler::Click);
    Input::FeedDown(1, {50, 50});
    Input::FeedDown(2, {550, 50});
    f.Frame();
    Input::FeedUp(2, {550, 50});
    f.Frame();
    Input::FeedUp(1, {50, 50});
    f.Frame();
    // Each finger keeps its own press, so finger 2 lifting first gives b's click before a's.
    EXPECT_EQ(f.events, (Strings{"a:down", "b:down", "b:click", "a:click"}));
}

TEST(Sequence, MultiTouchOffLetsOnlyTheFirstFingerReachTheUi) {
    PointerFixture f;
    Input::SetMultiTouchEnabled(false);
    Node& a = f.Box("a", 0, 0, 100, 100);
    Node& b = f.Box("b", 500, 0, 100, 100);
    f.Record(a, IPointerHandler::Down);
    f.Record(b, IPointerHandler::Down);
    Input::FeedDown(1, {50, 50});
    Input::FeedDown(2, {550, 50});
    f.Frame();
    EXPECT_EQ(f.events, Strings{"a:down"});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    // The second finger stays ignored even once the first lifts.
    Input::FeedUp(1, {50, 50});
    f.Frame();
    f.Frame();
    // Finger 2 is now the only one down, yet it was refused when it landed and stays refused until
    // it lifts.
    Input::FeedMove(2, {560, 50});
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // A finger that comes down alone is the first finger again.
    Input::FeedUp(2, {560, 50});
    f.Frame();
    f.Down(550, 50, 3);
    EXPECT_EQ(f.events, (Strings{"a:down", "b:down"}));
}

}  // namespace
