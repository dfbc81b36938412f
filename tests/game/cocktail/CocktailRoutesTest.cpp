// Every ordered pair of the eight fruits played from the choice to the blender through the
// real windows: each fruit is prepared where it needs it and reaches its own mini-game, every
// mini-game window begins one round per fruit routed to it and is never shown again without
// one, and the blender shows both fruits in the drink's colour.
#include <cctype>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "CocktailWorld.h"
#include "MiniGames/Coctail/IngredientFruit/FruitRoute.h"
#include "support/LogLines.h"

namespace cocktailtest {
namespace {

using MiniGames::Coctail::ECocktailMiniGame;
using MiniGames::Coctail::IngredientFruitName;
using MiniGames::Coctail::kAllIngredientFruits;
using MiniGames::Coctail::RouteOf;

struct Pair {
    IngredientFruit first, second;
};

std::vector<Pair> AllPairs() {
    std::vector<Pair> out;
    for (IngredientFruit a : kAllIngredientFruits)
        for (IngredientFruit b : kAllIngredientFruits)
            if (a != b) out.push_back({a, b});
    return out;
}

std::string WindowOf(ECocktailMiniGame game) {
    switch (game) {
        case ECocktailMiniGame::Slicing: return "SecondFruitNinja";
        case ECocktailMiniGame::Dish: return "SecondDivideFruit";
        case ECocktailMiniGame::MelonBalls: return "SecondWatermelon";
    }
    return "";
}

std::string Lower(std::string_view name) {
    std::string out(name);
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::string Analytic(IngredientFruit fruit) {
    return fruit == IngredientFruit::Qiwi ? "kiwi" : Lower(IngredientFruitName(fruit));
}

// What the preparation window reports for each swipe on the fruit.
std::vector<std::string> PreparationEvents(IngredientFruit fruit) {
    switch (fruit) {
        case IngredientFruit::Qiwi:
        case IngredientFruit::Orange: return {"remove.peel.1", "remove.peel.2"};
        case IngredientFruit::Banana: return {"remove.peel.1", "remove.peel.2", "remove.peel.3"};
        case IngredientFruit::Peach: return {"cut", "remove.pit"};
        case IngredientFruit::Watermelon: return {"cut"};
        default: return {};
    }
}

std::vector<std::string> MiniGameEvents(IngredientFruit fruit) {
    switch (RouteOf(fruit).miniGame) {
        case ECocktailMiniGame::Slicing: return {"fruit.ninja.complete"};
        case ECocktailMiniGame::Dish: return {"put.on.dish.1", "put.on.dish.2", "put.on.dish.3"};
        case ECocktailMiniGame::MelonBalls:
            return {"take.ball.1", "put.ball.on.dish.1", "take.ball.2", "put.ball.on.dish.2", "take.ball.3", "put.ball.on.dish.3"};
    }
    return {};
}

class CocktailRoutes : public ::testing::TestWithParam<Pair> {};

TEST_P(CocktailRoutes, EachFruitPlaysItsMiniGameOnceAndTheDrinkReachesTheBlender) {
    const Pair pair = GetParam();
    testsupport::LogLines log;
    CocktailWorld w;
    w.Choose(pair.first, pair.second);
    ASSERT_EQ(w.Fruits().FruitFirst().Value(), IngredientFruitName(pair.first));
    ASSERT_EQ(w.Fruits().FruitSecond().Value(), IngredientFruitName(pair.second));

    // Which step is on screen each time it changes, as the child would see it.
    std::vector<std::string> seen{w.Step()};
    for (int guard = 0; guard < 12 && w.Step() != "MixerCocktail"; ++guard) {
        w.PlayTopStep();
        w.Wait(0.2f);
        if (w.Step() != seen.back()) seen.push_back(w.Step());
    }
    std::string path;
    for (auto& s : seen) path += s + " ";
    ASSERT_EQ(w.Step(), "MixerCocktail") << path;

    // The events of the whole route, in order: the choice, then each fruit's preparation and
    // mini-game under its own "prepare.fruit.N".
    std::vector<std::string> expected{"choose.fruit.1." + Analytic(pair.first), "choose.fruit.2." + Analytic(pair.second)};
    for (int n : {1, 2}) {
        IngredientFruit fruit = n == 1 ? pair.first : pair.second;
        std::string prefix = "prepare.fruit." + std::to_string(n) + "." + Analytic(fruit) + ".";
        for (auto& e : PreparationEvents(fruit)) expected.push_back(prefix + e);
        for (auto& e : MiniGameEvents(fruit)) expected.push_back(prefix + e);
    }
    EXPECT_EQ(w.Steps(), expected) << path;

    std::map<ECocktailMiniGame, int> rounds;
    for (IngredientFruit fruit : {pair.first, pair.second}) ++rounds[RouteOf(fruit).miniGame];
    for (ECocktailMiniGame game : {ECocktailMiniGame::Slicing, ECocktailMiniGame::Dish, ECocktailMiniGame::MelonBalls})
        EXPECT_EQ(w.Drink().MiniGamesBegun(game), rounds[game]) << WindowOf(game) << " in " << path;
    for (auto& line : log.All()) EXPECT_EQ(line.text.find("with no fruit routed"), std::string::npos) << line.text;

    EXPECT_EQ(w.Drink().IsFirstNameSkin().Value(), "1/" + std::string(RouteOf(pair.first).skin));
    EXPECT_EQ(w.Drink().IsSecondNameSkin().Value(), "2/" + std::string(RouteOf(pair.second).skin));
    EXPECT_FALSE(w.Drink().IsWaterNameSkin().Value().empty());
    EXPECT_TRUE(w.Drink().IsFirstGameComplete().Value());
    EXPECT_TRUE(w.Drink().IsSecondGameComplete().Value());
}

std::string PairName(const ::testing::TestParamInfo<Pair>& info) {
    return std::string(IngredientFruitName(info.param.first)) + "_" + std::string(IngredientFruitName(info.param.second));
}

INSTANTIATE_TEST_SUITE_P(AllOrderedPairs, CocktailRoutes, ::testing::ValuesIn(AllPairs()), PairName);

}  // namespace
}  // namespace cocktailtest
