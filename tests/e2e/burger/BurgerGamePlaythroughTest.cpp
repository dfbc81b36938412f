// The real binary, headless: the whole burger from the carousel with the script's finger verbs
// only — mixing, shaping the bun, the oven (burnt once and tried again, then taken out in
// time), the cut, frying, assembly, the burger's finish and the shared finish window, whose
// button leads back to the carousel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

// Presses on an object, nudges it by 14, then glides to the target in 0.4 s. The finger stays down
// at the end, so the caller can shake or hold the object there and must add its own "up".
std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 14 0.05\nmove " + where + " 0.4\n";
}

// With no directory the result is empty, so a run without pictures performs the same taps and
// drags.
std::string Shot(const std::string& dir, const std::string& name) {
    return dir.empty() ? "" : "shot " + dir + "/" + name + ".png\n";
}

// Splash, menu, carousel two steps on to the burger, and the mixing's eight stages.
std::string Mixing() {
    const std::string r = "BurgerFirst/";
    // Two taps on the next button, each with 1.1 s to settle, go before the tap on buttonGame2.
    // The last line holds the script until the sugar is active, so that the first carry has
    // something to grab.
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/nextButton\nwait 1.1\n"
        "tap SelectMenu/buttonGame2\n"
        "waituntil active " + r + "sugar 5\n";
    // The strokes run between Carry and "up", so the sugar is shaken while still held over the
    // colander. Lifting first would end the drag before the shaking.
    s += Carry(r + "sugar", r + "SaltColider") + "strokes 40 14\nup\nwait 0.6\n";
    s += Carry(r + "saltAnim", r + "SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    // Checked while the water is still untouched: the mask must not be showing before the carry in
    // the next step.
    s += "expect inactive " + r + "masWater0\n";
    // Held over the bowl for 3.5 s before the finger lifts, unlike the eggs, which are let go on
    // arrival.
    s += Carry(r + "waterAnim", r + "Bowl") + "wait 3.5\nup\nwait 0.6\n";
    // One egg at a time, with 1.8 s after each release. The loop gives the events add.egg.1 to
    // add.egg.3.
    for (int egg = 0; egg < 3; ++egg) s += Carry(r + "eggsAnim" + std::to_string(egg), r + "Bowl") + "up\nwait 1.8\n";
    s += "expect inactive " + r + "maskButter0\n";
    s += Carry(r + "butter", r + "Bowl") + "up\nwait 0.7\n";
    // The butter takes two gestures: it is dropped at the bowl, then the half is swiped 300 down.
    // The expected path has a single event for both, cut.butter.
    s += "swipe " + r + "halfButter 0 -300 0.1\nwait 0.5\n";
    // One unbroken press serves both flour events: 1.8 s over the flour for take.flour, then on to
    // the bowl without lifting for add.flour.
    s += Carry(r + "spoonAnim", r + "Flour") + "wait 1.8\nmove " + r + "Bowl 0.4\nwait 1.5\nup\nwait 1.5\n";
    // Stirring uses another object, spoonSkeleton, so the script waits until that is active before
    // pressing it.
    s += "waituntil active " + r + "spoonSkeleton 4\n"
         "down " + r + "spoonSkeleton\n"
         "circle " + r + "circleBG 110 8 6\n"
         "up\nwait 1.5\n";
    return s;
}

// The tray in, the door pulled shut and the switch pressed.
std::string IntoTheOven() {
    // Stops right after the switch and leaves the ready button to the caller. That lets the same
    // steps serve the bake that burns and the one taken out in time.
    return Carry("BurgerThird/formBurgers", "BurgerThird/ovenZone") + "wait 0.1\nup\nwait 0.7\n"
           "down BurgerThird/doorHandle\nmoveby 0 14 0.05\nmoveby 0 700 0.4\nup\nwait 0.4\n"
           "tap BurgerThird/btnOvenClick\n";
}

std::string BunOvenAndCut(const std::string& shots) {
    std::string s = "waituntil active SecondBurger/btnDough 3\n";
    // Five taps for the events tap.dough.1 to tap.dough.5, with 1.2 s between them.
    for (int i = 0; i < 5; ++i) s += "tap SecondBurger/btnDough\nwait 1.2\n";
    // First bake: the child waits too long and the bun burns.
    s += "waituntil active BurgerThird/formBurgers 3\n" + IntoTheOven();
    // The ready button is seen but left alone for 7 s until the refresh window shows. Tapping
    // refresh gives try.bake.again, and the scene must still be open, since the second bake starts
    // in it. In the expected path the first bake therefore has no turn.off.the.bake.
    s += "waituntil active BurgerThird/btnOvenReady 8\n" + Shot(shots, "burger_1_ready") +
         "wait 7\n"
         "waituntil active BurgerThird/windowRefresh 8\n" + Shot(shots, "burger_2_burnt") +
         "tap BurgerThird/btnRefresh\n"
         "wait 2.5\n"
         "expect window Local GeneralScene\n";
    // Second bake, out in time.
    s += IntoTheOven() + "waituntil active BurgerThird/btnOvenReady 8\n"
         "tap BurgerThird/btnOvenReady\n"
         "waituntil active FourthBurger/sliceImg 5\n" + Shot(shots, "burger_3_cut") +
         "swipe FourthBurger/sliceImg 300 0 0.3\n"
         "wait 0.8\n";
    return s;
}

std::string FryingAndAssembly(const std::string& shots) {
    const std::string f = "BurgerFive/";
    std::string s = "waituntil active " + f + "ingredients1 3\n"
                    "tap " + f + "ingredients1\nwait 0.4\n"
                    "tap " + f + "approveBtnIngredient\nwait 0.7\n";
    // The carries and taps follow the expected order: put.on.pan, add.salt.to.pan,
    // turn.on.the.stove, tap.on.pan, turn.off.the.stove, put.on.dish.
    s += Carry(f + "ingredientWrapper", f + "Pan") + "up\nwait 0.7\n";
    s += Carry(f + "saltSkeleton", f + "Pan") + "wait 0.4\nstrokes 30 16\nup\nwait 0.7\n";
    // The waits of 1.7 s and 2.6 s leave time for frying before the turn and again before the
    // stove goes off.
    s += "tap " + f + "btnActivate\nwait 1.7\n"
         "tap " + f + "panSkeleton\nwait 2.6\n"
         "tap " + f + "btnDeactivate\nwait 0.1\n";
    s += Carry(f + "ingredientWrapper", f + "Plate") + "up\nwait 0.8\n";
    const std::string a = "BurgerSix/";
    s += "waituntil active " + a + "ingredientBtn1 3\n";
    // The order of taps is the order of events: lettuce, ketchup, main, cheese. A change here
    // needs the same change in the expected list.
    for (const char* b : {"ingredientBtn1", "souceBtn0", "ingredientBtn0", "ingredientBtn3"})
        s += "tap " + a + b + "\nwait 0.3\n";
    // No button ends the assembly; dropping the top bun on the stack is the last gesture before
    // the finish appears.
    s += Carry(a + "upBun", a + "Stack") + "up\n";
    s += "waituntil active BurgerFinish/skeletonAnimal 6\nwait 1\n" + Shot(shots, "burger_4_finish");
    s += "waituntil window Local Finish 6\nwait 1.5\n" + Shot(shots, "burger_5_finish_window") +
         "tap Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n";
    return s;
}

TEST(BurgerGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    std::string shots = testsupport::Env("LD_BURGER_SHOT_DIR");
    // A fresh directory for each run, so the finish counter does not carry over from an earlier
    // one.
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir.Path(), Mixing() + BunOvenAndCut(shots) + FryingAndAssembly(shots));
    // Stops the test here on a failed run, with its error output and log, as the checks below need
    // a completed one.
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    std::vector<std::string> events = testsupport::AnalyticsEvents(run.log);
    std::vector<std::string> path;
    bool started = false;
    // Drops what is logged before the burger starts and keeps everything after it. If the start
    // event is missing, path stays empty and the comparison below fails.
    for (const std::string& e : events) {
        started = started || e == "funnel.level.start.type.game.burger";
        if (started) path.push_back(e);
    }
    std::vector<std::string> expected = {"funnel.level.start.type.game.burger", "funnel.level.start.counter.1"};
    // The three oven events from get.burger.to.bake to turn.on.the.bake appear twice, around
    // try.bake.again, for the burnt bake and the second one.
    for (const char* step :
         {"use.sugar", "use.salt", "use.water", "add.egg.1", "add.egg.2", "add.egg.3", "cut.butter", "take.flour",
          "add.flour", "spoon.mix", "tap.dough.1", "tap.dough.2", "tap.dough.3", "tap.dough.4", "tap.dough.5",
          "get.burger.to.bake", "close.door", "turn.on.the.bake", "try.bake.again", "get.burger.to.bake", "close.door",
          "turn.on.the.bake", "turn.off.the.bake", "cut.burger", "choose.main.ingredient.steak", "put.on.pan",
          "add.salt.to.pan", "turn.on.the.stove", "tap.on.pan", "turn.off.the.stove", "put.on.dish",
          "choose.ingredients.confirm", "choose.ingredients.lettuce", "choose.ingredients.ketchup",
          "choose.ingredients.main", "choose.ingredients.cheese", "finish.game"})
        expected.push_back(std::string("funnel.start.game.burger.") + step);
    expected.push_back("funnel.level.finish.type.game.burger");
    expected.push_back("funnel.level.finish.counter.1");
    // Compares whole lists, so an extra, repeated or misplaced event fails as well as a missing
    // one.
    EXPECT_EQ(path, expected) << run.log;
    EXPECT_EQ(run.log.find("[SceneManager]"), std::string::npos) << run.log;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(dir / "data" / "prefs.json"));
    // The -1 stands in when the key is absent, so a store without the counter fails too.
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

}  // namespace
