// The real binary, headless, from the splash through the menu and the carousel into a game
// and back; what it logs and what it keeps in its store; the review prompt over launches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::AnalyticsEvents;

class ShellPlaythrough : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HaveGameBinary())
            GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    }

    using Run = testsupport::GameRun;
    // One launch on the shared data directory.
    Run Launch(const std::string& script, const std::string& name) {
        return testsupport::RunGame(dir_.Path(), script, name, Data());
    }
    fs::path Data() const { return dir_ / "data"; }
    nlohmann::json Store() const { return nlohmann::json::parse(testsupport::ReadFile(Data() / "prefs.json")); }

    testsupport::TempDir dir_;
};

// Screen pixels (1920×1080, lower-left origin): below the dishes between the arrows, where a
// swipe touches nothing; and the centre dish.
constexpr const char* kSwipeLeft = "down 960 100\nmoveby -300 0 0.1\nup\n";
constexpr const char* kTapCentreDish = "down 960 630\nup\n";

TEST_F(ShellPlaythrough, SplashMenuCarouselGameAndBack) {
    std::string script =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "expect window Local Menu\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local Loading 5\n"
        "waituntil window Local SelectMenu 10\n";
    for (int i = 0; i < 6; ++i) script += "tap SelectMenu/nextButton\nwait 1.1\n";
    // Back at the pizza. One swipe brings the cake; a second one within 1.2 s does nothing.
    script += kSwipeLeft;
    script += "wait 1.05\n";
    script += kSwipeLeft;
    script += "wait 0.5\n";
    script += kTapCentreDish;
    script +=
        "waituntil window Local GeneralScene 2\n"
        "expect inactive GeneralScene/windowReturn\n"
        "tap GeneralScene/homeButton\n"
        "expect active GeneralScene/windowReturn\n"
        "tap GeneralScene/windowReturn/returnBtn\n"
        "waituntil window Local Loading 2\n"
        "waituntil window Local SelectMenu 10\n";
    Run r = Launch(script, "play");
    ASSERT_EQ(r.status, 0) << r.err;

    EXPECT_EQ(AnalyticsEvents(r.log), (std::vector<std::string>{
                                          "funnel.splashscreen",
                                          "funnel.main.menu.play.click",
                                          "funnel.level.selector.game.cake.click.success",
                                          "funnel.level.start.type.game.cake",
                                          "funnel.level.start.counter.1",
                                      }))
        << r.log;
    EXPECT_EQ(r.log.find("[SceneManager]"), std::string::npos) << "no scene failed to build:\n" << r.log;

    nlohmann::json store = Store();
    EXPECT_EQ(store.value("StartupCount", -1), 1) << store.dump();
    EXPECT_EQ(store.value("StartMenuSelect", -1), 1) << store.dump();
    EXPECT_EQ(store.value("CurrentButton", -1), 1) << store.dump();
    EXPECT_EQ(store.value("StartMiniGames", -1), 2) << store.dump();
}

// The burger waits off the screen while the pizza is in the centre: a script that taps it
// fails at that line instead of touching whatever lies there.
TEST_F(ShellPlaythrough, TappingADishParkedOffTheScreenFailsTheScript) {
    Run r = Launch(
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/buttonGame2\n"
        "print SelectMenu/pizza\n",
        "parked");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("4: tap SelectMenu/buttonGame2: target 'SelectMenu/buttonGame2' is off the screen"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "") << "the run ended at the failing line";
    EXPECT_EQ(r.log.find("game.burger"), std::string::npos) << r.log;
}

TEST_F(ShellPlaythrough, EveryThirdLaunchAsksForAReviewAndEachStartsAtTheMainMenu) {
    const std::string review = "[RateUsAndroidService]";
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        Run r = Launch("wait 4.3\nexpect window Local Menu\n", "launch" + std::to_string(launch));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.log.find(review) != std::string::npos, launch == 3) << r.log;
        EXPECT_EQ(Store().value("StartupCount", -1), launch);
    }
}

}  // namespace
