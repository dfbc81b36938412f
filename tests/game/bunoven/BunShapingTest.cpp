// Shaping the bun, over the burger and the hot dog: five taps play five stages, a tap during
// a stage does nothing, each stage sends its event once, and the oven opens after the fifth
// with the dough's last idle playing; the hint locks its button while open.
#include <gtest/gtest.h>

#include "BunOvenWorld.h"

namespace bunoventest {
namespace {

class BunShaping : public ::testing::TestWithParam<BunGame> {
protected:
    std::string Dough() const { return std::string(GetParam().bunWindow) + "/doughSkeleton"; }
    std::string Button() const { return std::string(GetParam().bunWindow) + "/btnDough"; }
    std::vector<std::string> Taps(World& w) const {
        std::vector<std::string> out;
        for (auto& s : w.analytics->Steps(GetParam().game))
            if (s.rfind("tap.dough.", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST_P(BunShaping, FiveTapsPlayFiveStagesAndOpenTheOvenAfterTheLast) {
    World w(GetParam().scene);
    w.Open(GetParam().bunWindow);
    ASSERT_TRUE(w.Shown(GetParam().bunWindow));
    EXPECT_EQ(w.Playing(Dough()), "raw");
    for (int n = 1; n <= 5; ++n) {
        w.Tap(Button());
        EXPECT_EQ(w.Playing(Dough()), "stage_" + std::to_string(n));
        w.Wait(1.0f);
        EXPECT_EQ(w.Playing(Dough()), "idle_" + std::to_string(n));
        EXPECT_EQ(Taps(w).size(), size_t(n));
        if (n < 5) {
            EXPECT_FALSE(w.Shown(GetParam().ovenWindow));
        }
    }
    EXPECT_TRUE(w.Shown(GetParam().ovenWindow));
    EXPECT_EQ(w.Top(), "GeneralScene");
    EXPECT_EQ(w.Playing(Dough()), "idle_5");
    EXPECT_EQ(Taps(w), (std::vector<std::string>{"tap.dough.1", "tap.dough.2", "tap.dough.3", "tap.dough.4",
                                                 "tap.dough.5"}));
}

TEST_P(BunShaping, TapsWhileAStagePlaysAreNotCounted) {
    World w(GetParam().scene);
    w.Open(GetParam().bunWindow);
    w.Tap(Button());
    for (int i = 0; i < 4; ++i) {
        w.Tap(Button());  // a child tapping on and on while the dough squashes
        EXPECT_EQ(w.Playing(Dough()), "stage_1");
    }
    EXPECT_FALSE(w.Get<engine::Button>(Button()).IsInteractable());
    w.Wait(1.0f);
    EXPECT_TRUE(w.Get<engine::Button>(Button()).IsInteractable());
    EXPECT_EQ(Taps(w), std::vector<std::string>{"tap.dough.1"});
    // Each tap is heard once: the one accepted tap clicked, the refused ones did not.
    int clicks = 0;
    for (auto& c : w.sound->calls) clicks += c.channel == "button" && c.clip == GameSounds::BtnClick;
    EXPECT_EQ(clicks, 1);
    w.Tap(Button());
    EXPECT_EQ(w.Playing(Dough()), "stage_2");
}

TEST_P(BunShaping, TheHintPanelLocksItsButtonUntilClosed) {
    World w(GetParam().scene);
    w.Open(GetParam().bunWindow);
    std::string win = GetParam().bunWindow;
    w.Tap(win + "/btnTutorial");
    EXPECT_TRUE(w.Find(win + "/windowTutorial").IsActiveSelf());
    EXPECT_FALSE(w.Get<engine::Button>(win + "/btnTutorial").IsInteractable());
    EXPECT_EQ(w.analytics->Count("hint.click", GetParam().game), 1);
    w.Tap(win + "/btnCloseTutorial");
    EXPECT_FALSE(w.Find(win + "/windowTutorial").IsActiveSelf());
    EXPECT_TRUE(w.Get<engine::Button>(win + "/btnTutorial").IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(BunGames, BunShaping, ::testing::ValuesIn(kBunGames),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace bunoventest
