// The real binary, headless: from the carousel into each game whose first step is a variant of
// the mixing step, and through that step with the script's finger verbs only, checking the
// step's events in the order they come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/PlayScripts.h"
#include "support/TempDir.h"

namespace {

using testsupport::Carry;
using testsupport::EightStagesScript;
using testsupport::kToCarousel;
using testsupport::Stir;

// Builds the pizza playthrough: two pours, three flour scoops, two shaken ingredients, then the
// stirring. Each `expect inactive` on a mask sits just before the drag of the ingredient it
// belongs to, so the script checks that the step before has unlocked it.
std::string PizzaScript() {
    std::string s = kToCarousel;
    s += "tap SelectMenu/buttonGame0\n"
         "waituntil active PizzaFirst/oilAnim 5\n";
    // Carry leaves the finger down: the tool is held over the bowl for 3.5 s while it pours, and
    // only the later `up` lets go.
    s += Carry("PizzaFirst/oilAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += "expect inactive PizzaFirst/maskWater0\n";
    s += Carry("PizzaFirst/waterAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    // Three scoops, each carried into the bowl, poured, and carried out again.
    s += Carry("PizzaFirst/spoonAnim", "PizzaFirst/Flour") + "wait 1.8\n";
    // Carry has already brought the spoon to the flour, so round 0 goes straight to the bowl and
    // rounds 1 and 2 first move back. The three rounds give take.flour.1, add.flour.1 and so on up
    // to add.flour.3.
    for (int scoop = 0; scoop < 3; ++scoop) {
        if (scoop > 0) s += "move PizzaFirst/Flour 0.4\nwait 1.8\n";
        s += "move PizzaFirst/Bowl 0.4\nwait 1.5\n";
    }
    // The finger is still down over the bowl after the last pour, so the spoon is moved away
    // before it is released.
    s += "moveby 0 400 0.3\nup\nwait 0.8\n"
         "expect inactive PizzaFirst/maskSalt0\n";
    s += Carry("PizzaFirst/saltAnim", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += "expect inactive PizzaFirst/maskShiver0\n";
    // This drag is the one the expected list reports as `use.yeast`, right after `use.salt`.
    s += Carry("PizzaFirst/shiver", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    return s + Stir("PizzaFirst");
}

// Builds the ice cream playthrough, which reaches its button by paging the carousel back twice,
// with a wait after each page. The `waterAnim` pour is reported as `use.milk` here.
std::string IcecreamScript() {
    const std::string r = "IcecreamFirst/";
    std::string s = kToCarousel;
    s += "tap SelectMenu/prevButton\nwait 1.1\ntap SelectMenu/prevButton\nwait 1.1\ntap SelectMenu/buttonGame4\n"
         "waituntil active " + r + "sugar 5\n";
    s += Carry(r + "sugar", r + "SaltColider") + "strokes 40 14\nup\nwait 0.6\n";
    s += "expect inactive " + r + "maskVanilla0\n";
    s += Carry(r + "vanilla", r + "SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += "expect inactive " + r + "masWater0\n";
    s += Carry(r + "waterAnim", r + "Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += "expect inactive " + r + "maskButter0\n";
    s += Carry(r + "butter", r + "Bowl") + "up\nwait 0.7\n";
    // The butter takes two gestures, the drop into the bowl and this quick swipe, but the expected
    // list holds a single `cut.butter` for both.
    s += "swipe " + r + "halfButter 0 -300 0.1\nwait 1.5\n";
    return s + Stir("IcecreamFirst");
}

// One game's run. The label becomes the test name's suffix, so it must be unique and made of
// letters, digits or underscores.
struct Variant {
    std::string label;
    std::string game;  // the analytics group of the step's events
    std::string script;
    // The complete list in order, not a sample of it.
    std::vector<std::string> events;
};

class VariantMixingPlaythrough : public ::testing::TestWithParam<Variant> {};

TEST_P(VariantMixingPlaythrough, FromTheCarouselThroughEveryStage) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    const Variant& v = GetParam();
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir.Path(), v.script);
    int status = run.status;
    std::string text = run.log;
    // Stops here when the run failed, since the events of a run that broke off would only add
    // noise.
    ASSERT_EQ(status, 0) << run.err << text;

    // Compares whole vectors, so a missing, extra, repeated or swapped event fails.
    EXPECT_EQ(testsupport::StepEvents(text, v.game), v.events) << text;
    EXPECT_EQ(text.find("[SceneManager]"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Games, VariantMixingPlaythrough,
    ::testing::Values(Variant{"Pizza", "start.game.pizza", PizzaScript(),
                              {"use.oil", "use.water", "take.flour.1", "add.flour.1", "take.flour.2", "add.flour.2",
                               "take.flour.3", "add.flour.3", "use.salt", "use.yeast", "spoon.mix"}},
                      Variant{"Cake", "start.game.cake",
                              EightStagesScript("CakeFirstWindow", testsupport::kPickCake, "milkAnim", "maskMilk0"),
                              {"use.sugar", "use.salt", "use.milk", "use.egg.1", "use.egg.2", "use.egg.3", "cut.butter",
                               "take.flour", "add.flour", "spoon.mix"}},
                      Variant{"Burger", "start.game.burger",
                              EightStagesScript("BurgerFirst", testsupport::kPickBurger, "waterAnim", "masWater0"),
                              {"use.sugar", "use.salt", "use.water", "add.egg.1", "add.egg.2", "add.egg.3", "cut.butter",
                               "take.flour", "add.flour", "spoon.mix"}},
                      Variant{"Icecream", "start.game.icecream", IcecreamScript(),
                              {"use.sugar", "use.vanilla", "use.milk", "cut.butter", "spoon.mix"}}),
    [](const ::testing::TestParamInfo<Variant>& info) { return info.param.label; });

}  // namespace
