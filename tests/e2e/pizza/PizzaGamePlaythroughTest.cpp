// The real binary, headless: the whole pizza game from the carousel with the script's finger
// verbs only — mixing, rolling, sauce and cheese, every topping, the oven, the pizza's finish
// and the shared finish window, whose button leads back to the carousel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

// The analytics events in the order the log has them, from the first one that names `from`.
std::vector<std::string> EventsFrom(const std::string& log, const std::string& from) {
    const std::string prefix = "[AnalyticService] Analytic report: ";
    std::vector<std::string> out;
    std::istringstream in(log);
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string event = line.substr(prefix.size());
        started = started || event.find(from) != std::string::npos;
        if (started) out.push_back(event);
    }
    return out;
}

std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\n";
}

// Splash, menu, carousel, and the pizza's mixing step up to the rolling.
std::string ToTheRolling() {
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/buttonGame0\n"
        "waituntil active PizzaFirst/oilAnim 5\n";
    s += Carry("PizzaFirst/oilAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/waterAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/spoonAnim", "PizzaFirst/Flour") + "wait 1.8\n";
    for (int scoop = 0; scoop < 3; ++scoop) {
        if (scoop > 0) s += "move PizzaFirst/Flour 0.4\nwait 1.8\n";
        s += "move PizzaFirst/Bowl 0.4\nwait 1.5\n";
    }
    s += "moveby 0 400 0.3\nup\nwait 0.8\n";
    s += Carry("PizzaFirst/saltAnim", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/shiver", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += "waituntil active PizzaFirst/spoonSkeleton 4\n"
         "down PizzaFirst/spoonSkeleton\n"
         "circle PizzaFirst/circleBG 110 8 6\n"
         "up\n";
    return s;
}

std::string PizzaSteps(const std::string& shots) {
    auto shot = [&](const std::string& name) { return shots.empty() ? "" : "shot " + shots + "/" + name + ".png\n"; };
    std::string s = "waituntil active PizzaSecond/rollingPin 5\nwait 0.3\n" + shot("e2e_1_rolling");
    // The pin is moved by the scroll bar laid over it; its handle sits on the pin.
    s += "down PizzaSecond/scrollBar/handle\nmoveby 0 -10 0.05\n";
    for (int i = 0; i < 7; ++i) s += "moveby 0 -300 0.4\nmoveby 0 300 0.4\n";
    s += "up\n"
         "waituntil active PizzaSecond/animTortilla 2\n"
         "wait 1.0\n"
         "down PizzaSecond/rollingPinSkeleton\n"
         "wait 5\n"
         "up\n"
         "waituntil active PizzaThird/animSouce0 3\n"
         "expect window Local GeneralScene\n";
    s += Carry("PizzaThird/animSouce0", "PizzaThird/Dough") + "up\nwait 5\n" + shot("e2e_2_sauce");
    s += "down PizzaThird/scrollbarCheese\nmoveby 0 -12 0.05\nstrokes 16 205\nup\n"
         "waituntil active PizzaFourth/ingredients0 3\n";
    const int offsets[9][2] = {{-110, 110}, {0, 130}, {110, 110}, {-130, 0}, {0, 0},
                               {130, 0},    {-110, -110}, {0, -130}, {110, -110}};
    for (int i = 0; i < 9; ++i)
        s += Carry("PizzaFourth/ingredients" + std::to_string(i), "PizzaFourth/Dough") + "moveby " +
             std::to_string(offsets[i][0]) + " " + std::to_string(offsets[i][1]) + " 0.1\nwait 0.1\nup\n";
    s += shot("e2e_3_toppings");
    s += "tap PizzaFourth/btnNext\n"
         "waituntil active BakerPizza/point2 2\n"
         "wait 4.8\n";
    // Nine quick taps from the floor fill the bar; the ninth moves the pizza to the finish.
    for (int i = 0; i < 9; ++i) s += "tap BakerPizza/bakerBtn\nwait 0.05\n";
    s += "waituntil active FinishPizza/skeletonAnimal 3\nwait 1\n" + shot("e2e_4_finish_pizza");
    s += "waituntil window Local Finish 6\n"
         "wait 1.5\n" +
         shot("e2e_5_finish_window") +
         "tap Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n";
    return s;
}

TEST(PizzaGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    testsupport::TempDir dir;
    testsupport::GameRun run =
        testsupport::RunGame(dir.Path(), ToTheRolling() + PizzaSteps(testsupport::Env("LD_PIZZA_SHOT_DIR")));
    int status = run.status;
    std::string text = run.log;
    ASSERT_EQ(status, 0) << run.err << text;

    std::vector<std::string> expected = {"funnel.level.selector.game.pizza.click.success",
                                         "funnel.level.start.type.game.pizza", "funnel.level.start.counter.1"};
    for (const char* step : {"use.oil", "use.water", "take.flour.1", "add.flour.1", "take.flour.2", "add.flour.2",
                             "take.flour.3", "add.flour.3", "use.salt", "use.yeast", "spoon.mix", "use.rolling.pin.1",
                             "use.rolling.pin.2", "choose.sauce.red", "add.cheese"})
        expected.push_back(std::string("funnel.start.game.pizza.") + step);
    for (const char* topping : {"salami", "mushroom", "olive", "tomato", "pepper", "basil", "ham", "pineapple", "corn"})
        expected.push_back(std::string("funnel.start.game.pizza.choose.ingredients.") + topping);
    for (const char* last : {"funnel.start.game.pizza.choose.ingredients.confirm", "funnel.start.game.pizza.tap.to.cook",
                             "funnel.start.game.pizza.finish.game", "funnel.level.finish.type.game.pizza",
                             "funnel.level.finish.counter.1"})
        expected.push_back(last);
    EXPECT_EQ(EventsFrom(text, "game.pizza.click"), expected) << text;
    EXPECT_EQ(text.find("[SceneManager]"), std::string::npos) << text;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(dir / "data" / "prefs.json"));
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

}  // namespace
