// The cocktail's steps played the way a small child plays them: off target, too slow, lifting
// early, tapping twice. Nothing of that may advance the drink, and where the gesture is the
// right one done too softly the child sees the fruit wobble.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CocktailWorld.h"

namespace cocktailtest {
namespace {

struct Sloppy {
    const char* name;
    std::function<void(CocktailWorld&, const std::string& fruit)> play;
};

// Gestures on a fruit of the first window that are no drop into the jug.
const std::vector<Sloppy> kNoDrops = {
    {"DroppedBesideTheJug",
     [](CocktailWorld& w, const std::string& fruit) {
         w.Carry(fruit, "FirstCocktail/Jug");
         w.MoveBy({620, 0});
         w.Up();
     }},
    {"DroppedOnAnotherFruit",
     [](CocktailWorld& w, const std::string& fruit) {
         w.Carry(fruit, "FirstCocktail/fruits7");
         w.Up();
     }},
    {"LiftedHalfWay",
     [](CocktailWorld& w, const std::string& fruit) {
         w.Down(fruit);
         w.MoveBy({0, 14});
         w.MoveTo((w.ScreenOf(fruit) + w.ScreenOf("FirstCocktail/Jug")) * 0.5f, 0.2f);
         w.Up();
     }},
    {"Tapped", [](CocktailWorld& w, const std::string& fruit) { w.Tap(fruit); }},
    {"DoubleTapped",
     [](CocktailWorld& w, const std::string& fruit) {
         w.Tap(fruit);
         w.Frame();
         w.Tap(fruit);
     }},
};

class FruitChoiceSloppy : public ::testing::TestWithParam<Sloppy> {};

TEST_P(FruitChoiceSloppy, ChoosesNothingAndTheFruitComesBackToBeTakenAgain) {
    CocktailWorld w;
    const std::string fruit = CocktailWorld::FruitPath(IngredientFruit::Banana);
    engine::Vec2 home = w.Find(fruit).WorldPosition();
    GetParam().play(w, fruit);
    w.Wait(0.8f);
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_TRUE(w.Fruits().FruitFirst().Value().empty());
    engine::Vec2 now = w.Find(fruit).WorldPosition();
    EXPECT_NEAR(now.x, home.x, 1);
    EXPECT_NEAR(now.y, home.y, 1);

    w.DropFruit(IngredientFruit::Banana);
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"choose.fruit.1.banana"});
}

INSTANTIATE_TEST_SUITE_P(Gestures, FruitChoiceSloppy, ::testing::ValuesIn(kNoDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FruitChoice, TwoQuickDropsFillOnePlaceEach) {
    CocktailWorld w;
    for (IngredientFruit fruit : {IngredientFruit::Peach, IngredientFruit::Orange}) {
        w.Down(CocktailWorld::FruitPath(fruit));
        w.MoveBy({0, 14});
        w.MoveTo(w.ScreenOf("FirstCocktail/Jug"), 0.2f);
        w.Up();
    }
    w.Wait(0.8f);
    EXPECT_EQ(w.Steps(), (std::vector<std::string>{"choose.fruit.1.peach", "choose.fruit.2.orange"}));
    EXPECT_EQ(w.Fruits().FruitFirst().Value(), "Peach");
    EXPECT_EQ(w.Fruits().FruitSecond().Value(), "Orange");
}

// Drags over the fruit of a preparation or dish window that are no swipe.
struct NoSwipe {
    const char* name;
    engine::Vec2 perFrame;  // the finger's move each frame, screen pixels, y up
    bool wobbles;           // downward but too slow: the fruit wobbles
};

const std::vector<NoSwipe> kNoSwipes = {
    {"SlowDownward", {0, -8}, true},
    {"VerySlowDownward", {0, -3}, true},
    {"Upward", {0, 40}, false},
    {"Sideways", {40, 0}, false},
};

class FruitSwipeSloppy : public ::testing::TestWithParam<NoSwipe> {};

TEST_P(FruitSwipeSloppy, PlaysNothingOnThePreparationAndTheDish) {
    // An orange is peeled first and then cut onto the dish.
    CocktailWorld w;
    w.Choose(IngredientFruit::Orange, IngredientFruit::Pear);
    ASSERT_TRUE(w.WaitForStep("SecondClearFruitCocktail"));
    for (const char* window : {"SecondClearFruitCocktail", "SecondDivideFruit"}) {
        SCOPED_TRACE(window);
        w.Wait(0.3f);
        std::string fruit = w.ShownFruit(window);
        ASSERT_FALSE(fruit.empty());
        size_t before = w.Steps().size();
        bool wobbled = false;
        const float upright = w.Find(fruit).localEulerAngles.z;
        w.Down(w.ScreenOf(fruit) + engine::Vec2{0, 60});
        for (int i = 0; i < 10; ++i) {
            w.MoveBy(GetParam().perFrame);
            wobbled = wobbled || std::abs(w.Find(fruit).localEulerAngles.z - upright) > 1;
        }
        w.Up();
        w.Wait(1.4f);
        EXPECT_EQ(w.Steps().size(), before);
        EXPECT_EQ(w.Step(), window);
        EXPECT_EQ(wobbled, GetParam().wobbles);
        // The same fruit still takes a real swipe; play the window to its end.
        w.SwipeUntilGone(window, fruit);
        EXPECT_GT(w.Steps().size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, FruitSwipeSloppy, ::testing::ValuesIn(kNoSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FruitSwipe, ASwipeWhileTheLastOnePlaysIsIgnored) {
    CocktailWorld w;
    w.Choose(IngredientFruit::Banana, IngredientFruit::Pear);
    ASSERT_TRUE(w.WaitForStep("SecondClearFruitCocktail"));
    w.Wait(0.3f);
    std::string fruit = w.ShownFruit("SecondClearFruitCocktail");
    w.SwipeDown(fruit, 0.1f);
    w.SwipeDown(fruit, 0.1f);
    w.Wait(1.4f);
    EXPECT_EQ(w.Steps().back(), "prepare.fruit.1.banana.remove.peel.1");
}

TEST(MelonBalls, TheSpoonAtTheWrongPlaceComesBackAndScoopsNothing) {
    CocktailWorld w;
    w.Choose(IngredientFruit::Watermelon, IngredientFruit::Pear);
    ASSERT_TRUE(w.WaitForStep("SecondClearFruitCocktail"));
    w.PlayTopStep();
    ASSERT_TRUE(w.WaitForStep("SecondWatermelon"));
    w.Wait(0.3f);
    engine::Node& spoon = w.Find("SecondWatermelon/spoon");
    engine::Vec2 home = spoon.WorldPosition();
    size_t before = w.Steps().size();
    // An empty spoon over the bowl, and a spoon dropped in the sand.
    w.CarrySpoonTo("SecondWatermelon/Bowl");
    w.Down("SecondWatermelon/spoon");
    w.MoveBy({0, 14});
    w.MoveBy({0, -300}, 0.2f);
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.Steps().size(), before);
    EXPECT_NEAR(spoon.WorldPosition().x, home.x, 1);
    EXPECT_NEAR(spoon.WorldPosition().y, home.y, 1);

    // Lifting the finger the moment the scoop starts still fills the spoon, and a loaded spoon
    // back over the melon scoops no second ball.
    w.Down("SecondWatermelon/spoon");
    w.MoveBy({0, 14});
    engine::Vec2 grip = w.ScreenOf(spoon) - w.canvas.WorldToScreen(spoon.WorldPosition());
    w.MoveTo(w.ScreenOf("SecondWatermelon/Watermelon") + grip, 0.4f);
    w.Up();
    w.Wait(2.0f);
    EXPECT_EQ(w.Steps().back(), "prepare.fruit.1.watermelon.take.ball.1");
    w.CarrySpoonTo("SecondWatermelon/Watermelon");
    EXPECT_EQ(w.Steps().back(), "prepare.fruit.1.watermelon.take.ball.1");
    w.CarrySpoonTo("SecondWatermelon/Bowl");
    EXPECT_EQ(w.Steps().back(), "prepare.fruit.1.watermelon.put.ball.on.dish.1");
}

}  // namespace
}  // namespace cocktailtest
