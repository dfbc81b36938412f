// The real binary, headless: the whole pizza game from the carousel with the script's finger
// verbs only — mixing, rolling, sauce and cheese, every topping, the oven, the pizza's finish
// and the shared finish window, whose button leads back to the carousel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/PizzaPlaythroughScript.h"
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

TEST(PizzaGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    testsupport::TempDir dir;
    testsupport::GameRun run =
        testsupport::RunGame(dir.Path(), testsupport::PizzaToTheRolling() + testsupport::PizzaSteps(testsupport::Env("LD_PIZZA_SHOT_DIR")));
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
