// The real binary, headless: the whole cake game from the carousel with the script's finger
// verbs only — mixing, the four forms, four pours of batter, the oven, a cream on each cupcake,
// decorations, the cake's finish and the shared finish window, whose button leads back to the
// carousel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameBinary.h"
#include "support/TempDir.h"

namespace {

// A point of the 2560×1440 design as a pixel of the run's 1920×1080 screen (y up).
std::string At(float x, float y) { return std::to_string(int(960 + 0.75f * x)) + " " + std::to_string(int(540 + 0.75f * y)); }

// Grabs an object with a nudge of 12 and brings it to the target, with the finger left down. Each
// caller decides how long to hold and adds "up" itself.
std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\n";
}

// Splash, menu, the carousel one dish on to the cake, and the cake's mixing.
std::string ToTheForms(const std::string& shots) {
    const std::string r = "CakeFirstWindow/";
    // One step of the carousel is enough here, then buttonGame1. Each wait for a window or object
    // has its own time limit, while the fixed waits cover animations the script does not check.
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/nextButton\n"
        "wait 1.1\n"
        "tap SelectMenu/buttonGame1\n"
        "waituntil active " + r + "sugar 5\n";
    // Sugar and salt are shaken before the finger lifts, so the strokes must stay between Carry
    // and "up".
    s += Carry(r + "sugar", r + "SaltColider") + "strokes 40 14\nup\nwait 0.6\n";
    s += Carry(r + "saltAnim", r + "SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    // The milk is held over the bowl for 3.5 s to pour; only then is it released.
    s += Carry(r + "milkAnim", r + "Bowl") + "wait 3.5\nup\nwait 0.6\n";
    for (int egg = 0; egg < 3; ++egg) s += Carry(r + "eggsAnim" + std::to_string(egg), r + "Bowl") + "up\nwait 1.8\n";
    s += Carry(r + "butter", r + "Bowl") + "up\nwait 0.7\n";
    s += "swipe " + r + "halfButter 0 -300 0.1\nwait 0.5\n";
    // Flour is one continuous drag: 1.8 s at the flour to fill the spoon, then over the bowl for
    // 1.5 s to empty it, and only then "up".
    s += Carry(r + "spoonAnim", r + "Flour") + "wait 1.8\nmove " + r + "Bowl 0.4\nwait 1.5\nup\nwait 1.5\n";
    s += "waituntil active " + r + "spoonSkeleton 4\n"
         "down " + r + "spoonSkeleton\n"
         "circle " + r + "circleBG 110 8 6\n"
         "up\n";
    // The extra 0.3 s exists only when pictures are wanted, and comes before the wait for the next
    // window so that the batter is still in view.
    if (!shots.empty()) s += "wait 0.3\nshot " + shots + "/e2e_0_batter.png\n";
    // Ends only when the first form is active, which is the state CakeSteps starts from.
    s += "waituntil active SecondCake/formItem0 5\n";
    return s;
}

std::string CakeSteps(const std::string& shots) {
    // Gives an empty string when no directory is set, so the calls can stay inline in the script.
    auto shot = [&](const std::string& name) { return shots.empty() ? "" : "shot " + shots + "/" + name + ".png\n"; };
    std::string s = "wait 0.5\n" + shot("e2e_1_forms");
    // Stack i onto slot 4 - i: any stack fits any slot.
    for (int i = 0; i < 4; ++i)
        s += Carry("SecondCake/formItem" + std::to_string(i), "SecondCake/Point" + std::to_string(4 - i)) +
             "wait 0.06\nup\nwait 0.2\n";
    // The bowl is waited for only after all four stacks are placed, as pouring follows the forms.
    s += "waituntil active SecondCake/bowlAnim 2\nwait 0.3\n";
    // The bowl comes from above each form so that it crosses no other on its way.
    const float slots[] = {-540, -180, 180, 540};
    // Each pour picks the bowl up anew and lets it go over its form, giving add.dough.1 to
    // add.dough.4 from left to right.
    for (int n = 0; n < 4; ++n) {
        s += "down SecondCake/bowlAnim\nmoveby 0 12 0.05\n";
        // For the first slot the bowl goes to At(-540, 420), which is pixel 555 855, and then
        // straight down to At(-540, -225), pixel 555 371. The y of 371.25 loses its fraction in
        // the cast to int.
        s += "move " + At(slots[n], 420) + " 0.4\nmove " + At(slots[n], -225) + " 0.3\nwait 0.1\nup\n";
        // The second pour is split for its picture, 1.4 s before and 2.1 s after, which adds up to
        // the same 3.5 s as the others.
        s += n == 1 ? "wait 1.4\n" + shot("e2e_2_pouring") + "wait 2.1\n" : "wait 3.5\n";
    }
    s += "waituntil active CakeThird/formCakes 5\nwait 0.5\n";
    s += Carry("CakeThird/formCakes", "CakeThird/ovenZone") + "wait 0.1\nup\nwait 0.8\n";
    // The nudge of 12 starts the drag and the 640 closes the door in one press; the switch is
    // tapped only afterwards.
    s += "down CakeThird/doorHandle\nmoveby 0 12 0.05\nmoveby 0 640 0.4\nup\nwait 0.3\n";
    // The ready button is tapped 0.3 s after it shows, so this path has one bake and expects no
    // retry event.
    s += "tap CakeThird/btnOvenClick\n"
         "waituntil active CakeThird/btnOvenReady 10\n"
         "wait 0.3\n" + shot("e2e_3_oven") +
         "tap CakeThird/btnOvenReady\n"
         "waituntil active FourthCake/creamsAnim0 6\n"
         "wait 0.5\n";
    // Cream i goes to cupcake i, and the 2.6 s after each release lets it finish before the next
    // is picked up. The events follow as blue, pink, purple, yellow.
    for (int i = 0; i < 4; ++i)
        s += Carry("FourthCake/creamsAnim" + std::to_string(i), "FourthCake/cupcakeAnim" + std::to_string(i)) +
             "wait 0.06\nup\nwait 2.6\n";
    s += shot("e2e_4_creamed") + "waituntil active FiveCake/btnNext 4\nwait 0.5\n";
    // Six decorations for four cakes: plates 0 to 3 go to the cake of the same number, and plates
    // 4 and 5 to cakes 1 and 2, which so carry two each.
    const char* onto[] = {"0", "1", "2", "3", "1", "2"};
    for (int plate = 0; plate < 6; ++plate)
        s += Carry("FiveCake/decorations" + std::to_string(plate), std::string("FiveCake/cakesAnim") + onto[plate]) +
             "up\nwait 0.2\n";
    s += shot("e2e_5_decorated");
    // The decorations do not end the step by themselves; this tap comes between the last of them
    // and the finish, and matches choose.decorations.confirm.
    s += "tap FiveCake/btnNext\n"
         "waituntil active CakeFinish/skeletonAnimal 3\n"
         "wait 1\n" + shot("e2e_6_finish_cake") +
         "waituntil window Local Finish 6\n"
         "wait 1.5\n" + shot("e2e_7_finish_window") +
         "tap Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n";
    return s;
}

TEST(CakeGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (testsupport::Env("LD_BINARY").empty() || testsupport::Env("LD_ASSET_DIR").empty())
        GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    const std::string shots = testsupport::Env("LD_CAKE_SHOT_DIR");
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir, ToTheForms(shots) + CakeSteps(shots));
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    // Starts one event earlier than the level itself, with the successful click in the carousel.
    std::vector<std::string> expected = {"funnel.level.selector.game.cake.click.success",
                                         "funnel.level.start.type.game.cake", "funnel.level.start.counter.1"};
    // Forms, creams and decorations are listed in the order the loops of CakeSteps use them, so
    // reordering a loop means reordering these names.
    for (const char* step :
         {"use.sugar", "use.salt", "use.milk", "use.egg.1", "use.egg.2", "use.egg.3", "cut.butter", "take.flour",
          "add.flour", "spoon.mix", "choose.form.yellow", "choose.form.blue", "choose.form.purple", "choose.form.red",
          "add.dough.1", "add.dough.2", "add.dough.3", "add.dough.4", "get.cupcakes.to.bake", "close.door",
          "turn.on.the.bake", "turn.off.the.bake", "choose.cream.blue", "choose.cream.pink", "choose.cream.purple",
          "choose.cream.yellow", "choose.decorations.sprinkles", "choose.decorations.cherry", "choose.decorations.star",
          "choose.decorations.heart", "choose.decorations.strawberry", "choose.decorations.candle",
          "choose.decorations.confirm", "finish.game"})
        expected.push_back(std::string("funnel.start.game.cake.") + step);
    expected.push_back("funnel.level.finish.type.game.cake");
    expected.push_back("funnel.level.finish.counter.1");
    EXPECT_EQ(testsupport::EventsFrom(run.log, "game.cake.click"), expected) << run.log;
    EXPECT_EQ(run.log.find("[SceneManager]"), std::string::npos) << run.log;
    // Catches a window that failed to open even when the events still came out right.
    EXPECT_EQ(run.log.find("Cannot open window"), std::string::npos) << run.log;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(run.dataDir / "prefs.json"));
    // After one finish in a fresh directory the counter holds 2; a missing key reads as -1 and
    // fails.
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

}  // namespace
