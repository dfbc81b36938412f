// The real binary, headless: the burger and the hot dog from the carousel with the script's
// finger verbs only — mixing, shaping the bun, the oven, cutting, frying, the assembly or the
// toppings, the dish's finish and the shared finish window, whose button leads back to the
// carousel — with every event of the path in order and the finish counted in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/PlayScripts.h"
#include "support/TempDir.h"

namespace {

using testsupport::Carry;

// A shot of the step when LD_BUN_SHOT_DIR names a directory.
std::string Shot(const std::string& name) {
    std::string dir = testsupport::Env("LD_BUN_SHOT_DIR");
    return dir.empty() ? "" : "shot " + dir + "/" + name + ".png\n";
}

// Five taps on the dough, each after its stage has played.
std::string ShapeBun(const std::string& root) {
    std::string s = "waituntil active " + root + "/btnDough 5\nwait 0.5\n";
    for (int tap = 0; tap < 5; ++tap) s += "tap " + root + "/btnDough\nwait 1.0\n";
    return s;
}

// The tray into the oven, the door pulled shut (its full height and more), the switch, and the
// ready button pressed in time (the burger's own playthrough lets its buns burn first).
std::string Bake(const std::string& root) {
    const std::string r = root + "/";
    return "waituntil active " + r + "formBurgers 5\nwait 0.3\n" + Carry(r + "formBurgers", r + "ovenZone") +
           "wait 0.1\nup\nwait 0.6\n"
           "down " + r + "doorHandle\nmoveby 0 14 0.05\nmoveby 0 700 0.3\nup\nwait 0.4\n"
           "tap " + r + "btnOvenClick\nwaituntil active " + r + "btnOvenReady 10\nwait 0.3\n" + Shot(root) +
           "tap " + r + "btnOvenReady\n";
}

// The bun cut in two with one swipe across it.
std::string Cut(const std::string& root) {
    return "waituntil active " + root + "/sliceImg 5\n" + Shot(root) + "swipe " + root + "/sliceImg 300 0 0.3\nwait 0.8\n";
}

// Into the pan, stove on, the turning tap, stove off, onto the plate; the burger salts first.
std::string Fry(const std::string& root, bool salts) {
    const std::string r = root + "/";
    std::string s = Carry(r + "ingredientWrapper", r + "Pan") + "up\nwait 0.7\n";
    if (salts) s += Carry(r + "saltSkeleton", r + "Pan") + "wait 0.4\nstrokes 30 18\nup\nwait 0.7\n";
    s += "tap " + r + "btnActivate\nwait 1.7\n" + Shot(root + "_frying");
    s += "tap " + r + "panSkeleton\nwait 2.6\n";
    s += "tap " + r + "btnDeactivate\nwait 0.3\n" + Shot(root + "_cooked");
    return s + Carry(r + "ingredientWrapper", r + "Plate") + "up\n";
}

// The burger's main ingredient: the fish looked at first, then the steak chosen.
std::string ChooseSteak() {
    return "waituntil active BurgerFive/ingredients0 5\nwait 0.5\n" + Shot("BurgerFive_choose") +
           "tap BurgerFive/ingredients3\nwait 0.3\ntap BurgerFive/ingredients1\nwait 0.3\n"
           "tap BurgerFive/approveBtnIngredient\nwait 0.7\n";
}

// Steak, ketchup, lettuce, cheese, mustard, tomato; then the lid.
std::string Assemble() {
    std::string s = "waituntil active BurgerSix/downBun 3\nwait 0.5\n";
    for (const char* b : {"ingredientBtn0", "souceBtn0", "ingredientBtn1", "ingredientBtn3", "souceBtn1", "ingredientBtn2"})
        s += "tap BurgerSix/" + std::string(b) + "\n";
    s += "wait 0.3\n" + Shot("BurgerSix_stacked");
    return s + Carry("BurgerSix/upBun", "BurgerSix/Stack") + "up\n";
}

// Ketchup, onion and cheese switched on, then the finish button.
std::string Toppings() {
    std::string s = "waituntil active HotdogSix/btnFinish 3\nwait 0.5\n";
    for (int t : {0, 3, 5}) s += "tap HotdogSix/ingredientToggles" + std::to_string(t) + "\n";
    return s + "wait 0.6\n" + Shot("HotdogSix_toppings") + "tap HotdogSix/btnFinish\n";
}

// The dish's own finish, then the shared finish window and back to the carousel.
std::string Finish(const std::string& root) {
    return "waituntil active " + root + "/skeletonAnimal 4\nwait 1\n" + Shot(root) +
           "waituntil window Local Finish 6\nwait 1.5\n" + Shot(root + "_window") +
           "tap Finish/btnPlay\nwaituntil window Local SelectMenu 10\n";
}

struct Dish {
    std::string label;
    std::string game;  // "burger"
    std::string script;
    std::vector<std::string> steps;  // the step events between the level's start and its finish
};

void PrintTo(const Dish& d, std::ostream* os) { *os << d.label; }

class BunDishPlaythrough : public ::testing::TestWithParam<Dish> {};

TEST_P(BunDishPlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    const Dish& d = GetParam();
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir.Path(), d.script);
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    const std::string type = "funnel.level.start.type.game." + d.game;
    std::vector<std::string> expected = {type, "funnel.level.start.counter.1"};
    for (const std::string& step : d.steps) expected.push_back("funnel.start.game." + d.game + "." + step);
    for (std::string last : {"funnel.start.game." + d.game + ".finish.game", "funnel.level.finish.type.game." + d.game,
                             std::string("funnel.level.finish.counter.1")})
        expected.push_back(last);
    std::vector<std::string> events = testsupport::AnalyticsEvents(run.log);
    auto from = std::find(events.begin(), events.end(), type);
    EXPECT_EQ(std::vector<std::string>(from, events.end()), expected) << run.log;
    EXPECT_EQ(run.log.find("[SceneManager]"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("no window named"), std::string::npos) << run.log;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(dir / "data" / "prefs.json"));
    // The first finish is reported as finish number 1 and the store then holds the next one.
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

std::string BurgerScript() {
    std::string s = testsupport::EightStagesScript("BurgerFirst", testsupport::kPickBurger, "waterAnim", "masWater0");
    s += ShapeBun("SecondBurger") + Bake("BurgerThird") + Cut("FourthBurger");
    s += ChooseSteak() + Fry("BurgerFive", true) + Assemble();
    return s + Finish("BurgerFinish");
}

std::string HotdogScript() {
    std::string s = testsupport::EightStagesScript("HotdogFirst", testsupport::kPickHotdog, "waterAnim", "masWater0");
    s += ShapeBun("HotdogSecond") + Bake("HotdogThird") + Cut("HotdogFourth");
    s += "waituntil active HotdogFive/ingredientWrapper 5\nwait 0.5\n" + Fry("HotdogFive", false) + Toppings();
    return s + Finish("HotdogFinish");
}

const std::vector<std::string> kMixing = {"use.sugar", "use.salt",  "use.water",  "add.egg.1", "add.egg.2",
                                          "add.egg.3", "cut.butter", "take.flour", "add.flour", "spoon.mix"};

std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<std::string> kBun = {"tap.dough.1", "tap.dough.2", "tap.dough.3", "tap.dough.4", "tap.dough.5"};
const std::vector<std::string> kFry = {"put.on.pan", "turn.on.the.stove", "tap.on.pan", "turn.off.the.stove",
                                       "put.on.dish"};

std::vector<std::string> Oven(const std::string& dish) {
    return {"get." + dish + ".to.bake", "close.door", "turn.on.the.bake", "turn.off.the.bake"};
}

const std::vector<std::string> kBurgerSteps =
    Steps({kMixing, kBun, Oven("burger"), {"cut.burger", "choose.main.ingredient.steak", "put.on.pan", "add.salt.to.pan"},
           {kFry.begin() + 1, kFry.end()},
           {"choose.ingredients.confirm", "choose.ingredients.main", "choose.ingredients.ketchup",
            "choose.ingredients.lettuce", "choose.ingredients.cheese", "choose.ingredients.mustard",
            "choose.ingredients.tomato"}});

INSTANTIATE_TEST_SUITE_P(
    Dishes, BunDishPlaythrough,
    ::testing::Values(Dish{"Burger", "burger", BurgerScript(), kBurgerSteps},
                      Dish{"Hotdog", "hotdog", HotdogScript(),
                           Steps({kMixing, kBun, Oven("hotdog"), {"cut.hotdog"}, kFry,
                                  {"choose.ingredients.ketchup", "choose.ingredients.onion",
                                   "choose.ingredients.cheese", "choose.ingredients.confirm"}})}),
    [](const ::testing::TestParamInfo<Dish>& info) { return info.param.label; });

}  // namespace
