// Cutting the bun, over the burger and the hot dog: any finger drawn over the bun cuts it on
// its first moved frame (slow, leftward, up and down), a finger flying rightward skips over
// it, a tap is no cut; after the cut the blade sounds, the line goes, the top lifts, and half
// a second later the event is sent and the next step opens, once, whatever the child does.
#include <gtest/gtest.h>

#include "BunOvenWorld.h"
#include "MiniGames/General/BunCut/BunCutStep.h"

namespace bunoventest {
namespace {

using MiniGames::General::BunCutStep;

class BunCut : public ::testing::TestWithParam<BunGame> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().cutWindow) + "/" + field; }
    World& Start() {
        w = std::make_unique<World>(GetParam().scene);
        w->Open(GetParam().cutWindow);
        return *w;
    }
    bool Cut() const { return !w->Find(P("line")).IsActiveSelf(); }
    int Blades() const {
        int n = 0;
        for (auto& c : w->sound->calls) n += c.channel == "effect" && c.clip == GameSounds::Katana;
        return n;
    }
    int CutEvents() const { return w->analytics->Count(GetParam().cutEvent, GetParam().game); }

    std::unique_ptr<World> w;
};

struct Drawn {
    const char* what;
    engine::Vec2 perFrame;  // screen pixels each 60 Hz frame
    bool cuts;
};
const Drawn kDrawn[] = {
        {"slowly to the right", {3, 0}, true},
        {"quickly to the left", {-160, 0}, true},
        {"down across the bun", {0, -40}, true},
        {"just under the skip speed", {96, 0}, true},
        {"just over the skip speed", {104, 0}, false},
        {"flying to the right", {160, 10}, false},
};

TEST_P(BunCut, EachWayOfDrawingTheFingerCutsOrSkips) {
    for (const Drawn& d : kDrawn) {
        SCOPED_TRACE(d.what);
        Start();
        ASSERT_TRUE(w->Shown(GetParam().cutWindow));
        engine::Vec2 start = w->ScreenOf(P("sliceImg")) - d.perFrame * 2.5f;
        w->Down(start);
        for (int i = 0; i < 5; ++i) w->MoveBy(d.perFrame);
        w->Up();
        EXPECT_EQ(Cut(), d.cuts);
        EXPECT_EQ(Blades(), d.cuts ? 1 : 0);
        w->Wait(0.6f);
        EXPECT_EQ(w->Opened(GetParam().nextAfterCut), d.cuts);
        w.reset();
    }
}

TEST_P(BunCut, ASlowDragCutsOnItsFirstMovedFrameAndTheTopLifts) {
    Start();
    w->Down(P("sliceImg"));
    int frames = 0;
    while (!Cut() && frames < 20) {
        w->MoveBy({2, 0});
        ++frames;
    }
    ASSERT_TRUE(Cut());
    EXPECT_LE(frames, 8);  // within the drag threshold's few pixels, not after a long stroke
    EXPECT_TRUE(w->sound->Has("effect", GameSounds::Katana, false, 1.0f));
    w->Up();
    engine::Vec2 rest = w->Find(P("bunUp")).anchoredPosition;
    w->Wait(0.25f);
    EXPECT_GT(w->Find(P("bunUp")).anchoredPosition.y, rest.y);
    EXPECT_EQ(CutEvents(), 0);
    w->Wait(0.3f);
    EXPECT_EQ(w->Find(P("bunUp")).anchoredPosition.y, BunCutStep::kLiftTo.y);
    EXPECT_EQ(CutEvents(), 1);
    EXPECT_TRUE(w->Opened(GetParam().nextAfterCut));
}

TEST_P(BunCut, ATapIsNoCut) {
    Start();
    w->Tap(P("sliceImg"));
    w->Tap(P("bunUp"));
    w->Wait(1.0f);
    EXPECT_FALSE(Cut());
    EXPECT_EQ(Blades(), 0);
    EXPECT_FALSE(w->Opened(GetParam().nextAfterCut));
}

TEST_P(BunCut, SwipesAfterTheCutChangeNothing) {
    Start();
    w->Down(P("sliceImg"));
    for (int i = 0; i < 6; ++i) w->MoveBy({-20, 0});
    w->Up();
    ASSERT_TRUE(Cut());
    // The child goes on sawing while the top lifts, and after.
    for (int k = 0; k < 3; ++k) {
        w->Down(P("sliceImg"));
        for (int i = 0; i < 6; ++i) w->MoveBy({30, -5});
        w->Up();
    }
    w->Wait(1.0f);
    EXPECT_EQ(Blades(), 1);
    EXPECT_EQ(CutEvents(), 1);
    EXPECT_EQ(w->analytics->Steps(GetParam().game).size(), 1u);
}

TEST_P(BunCut, TheHintPanelLocksItsButtonUntilClosed) {
    Start();
    w->Tap(P("btnTutorial"));
    EXPECT_TRUE(w->Find(P("windowTutorial")).IsActiveSelf());
    EXPECT_FALSE(w->Get<engine::Button>(P("btnTutorial")).IsInteractable());
    EXPECT_EQ(w->analytics->Count("hint.click", GetParam().game), 1);
    w->Tap(P("btnCloseTutorial"));
    EXPECT_FALSE(w->Find(P("windowTutorial")).IsActiveSelf());
    EXPECT_TRUE(w->Get<engine::Button>(P("btnTutorial")).IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(BunGames, BunCut, ::testing::ValuesIn(kBunGames),
                         [](const auto& info) { return NameOf(info.param); });

// The skip is a speed: the same finger on a faster screen moves less per frame.
TEST(BunCutRule, TheSkipIsASpeedNotADistancePerFrame) {
    EXPECT_TRUE(BunCutStep::Cuts({96, 0}, 1.0f / 60));
    EXPECT_FALSE(BunCutStep::Cuts({104, 0}, 1.0f / 60));
    EXPECT_FALSE(BunCutStep::Cuts({52, 0}, 1.0f / 120));
    EXPECT_TRUE(BunCutStep::Cuts({48, 0}, 1.0f / 120));
    EXPECT_FALSE(BunCutStep::Cuts({0, 0}, 1.0f / 60));
}

}  // namespace
}  // namespace bunoventest
