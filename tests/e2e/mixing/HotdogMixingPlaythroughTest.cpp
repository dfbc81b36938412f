// The real binary, headless: from the carousel into the hot dog game and through its mixing
// step with the script's finger verbs only, checking the step's events in the order they come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

// Splash, main menu, carousel one step back from the pizza to the hot dog, the dish pressed,
// then each stage the way a child does it.
const char* const kScript =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/prevButton\n"
        "wait 1.1\n"
        "tap SelectMenu/buttonGame5\n"
        "waituntil active HotdogFirst/sugar 5\n"
        "waituntil active HotdogFirst/sugar 5\n"
        "down HotdogFirst/sugar\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/SaltColider 0.4\n"
        "strokes 40 14\n"
        "up\n"
        "wait 0.6\n"
        "down HotdogFirst/saltAnim\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/SaltColider 0.4\n"
        "wait 0.3\n"
        "strokes 40 14\n"
        "up\n"
        "wait 0.6\n"
        "expect inactive HotdogFirst/masWater0\n"
        "down HotdogFirst/waterAnim\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Bowl 0.4\n"
        "wait 3.5\n"
        "up\n"
        "wait 0.6\n"
        "down HotdogFirst/eggsAnim0\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Bowl 0.4\n"
        "up\n"
        "wait 1.8\n"
        "down HotdogFirst/eggsAnim1\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Bowl 0.4\n"
        "up\n"
        "wait 1.8\n"
        "down HotdogFirst/eggsAnim2\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Bowl 0.4\n"
        "up\n"
        "wait 1.8\n"
        "down HotdogFirst/butter\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Bowl 0.4\n"
        "up\n"
        "wait 0.7\n"
        "swipe HotdogFirst/halfButter 0 -300 0.1\n"
        "wait 0.5\n"
        "down HotdogFirst/spoonAnim\n"
        "moveby 0 12 0.05\n"
        "move HotdogFirst/Flour 0.4\n"
        "wait 1.8\n"
        "move HotdogFirst/Bowl 0.4\n"
        "wait 1.5\n"
        "up\n"
        "wait 1.5\n"
        "waituntil active HotdogFirst/spoonSkeleton 2\n"
        "down HotdogFirst/spoonSkeleton\n"
        "circle HotdogFirst/circleBG 110 8 6\n"
        "up\n"
        "wait 1.5\n"
        "expect window Local GeneralScene\n"
        "waituntil active HotdogSecond/doughSkeleton 2\n";

TEST(HotdogMixingPlaythrough, FromTheCarouselThroughEveryStage) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir.Path(), kScript);
    int status = run.status;
    std::string text = run.log;
    ASSERT_EQ(status, 0) << run.err;

    EXPECT_EQ(testsupport::StepEvents(text, "start.game.hotdog"),
              (std::vector<std::string>{"use.sugar", "use.salt", "use.water", "add.egg.1", "add.egg.2", "add.egg.3",
                                        "cut.butter", "take.flour", "add.flour", "spoon.mix"}))
        << text;
    // The bun step follows the mixing (the script's last checks).
    EXPECT_EQ(text.find("no window named 'HotdogSecond'"), std::string::npos) << text;
    EXPECT_EQ(text.find("[SceneManager]"), std::string::npos) << text;
}

}  // namespace
