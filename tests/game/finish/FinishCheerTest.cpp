// The finish of every dish that ends on its own finish step: shown, the animal cheers once with a
// happy sound and then idles; four seconds after it was shown the fanfare plays at the dish's
// volume and the shared finish window opens above it, whether or not the cheer is over.
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/pizza/PizzaWorld.h"

namespace finishtest {
namespace {

using pizzatest::GameSounds;

struct DishFinish {
    const char* scene;
    const char* window;
    float fanfareVolume;
};

class FinishCheer : public ::testing::TestWithParam<DishFinish> {};

TEST_P(FinishCheer, CheersThenOpensTheFinishWindowFourSecondsLater) {
    pizzatest::PizzaWorld w(GetParam().scene);
    w.Open(GetParam().window);
    ASSERT_TRUE(w.Find(GetParam().window).IsActiveSelf());
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Happy, false, 0.5f));
    auto& animal = w.Get<engine::SkeletonGraphic>(std::string(GetParam().window) + "/skeletonAnimal");
    EXPECT_EQ(animal.Animation().Current()->Name(), animal.animationNames[0]);
    w.Wait(3.8f);
    EXPECT_NE(w.Top(), "Finish");
    EXPECT_FALSE(w.sound->Has("effect", GameSounds::Finish, false, GetParam().fanfareVolume));
    EXPECT_EQ(animal.Animation().Current()->Name(), animal.animationNames[1]);
    EXPECT_TRUE(w.WaitForWindow("Finish", 0.4f));
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Finish, false, GetParam().fanfareVolume));
}

TEST_P(FinishCheer, TheFinishWindowDoesNotWaitForALongCheer) {
    pizzatest::PizzaWorld w(GetParam().scene);
    w.Open(GetParam().window);
    auto& animal = w.Get<engine::SkeletonGraphic>(std::string(GetParam().window) + "/skeletonAnimal");
    animal.SetTimeScale(0.1f);  // a cheer ten times as long as the wait
    EXPECT_TRUE(w.WaitForWindow("Finish", 4.2f));
    EXPECT_EQ(animal.Animation().Current()->Name(), animal.animationNames[0]);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FinishCheer,
                         ::testing::Values(DishFinish{"Pizza", "FinishPizza", 0.6f}, DishFinish{"Cake", "CakeFinish", 0.7f},
                                           DishFinish{"Cocktail", "FinishCoctail", 0.6f},
                                           DishFinish{"Icecream", "IcecreamFinish", 0.6f},
                                           DishFinish{"Burger", "BurgerFinish", 0.6f},
                                           DishFinish{"HotDog", "HotdogFinish", 0.6f}),
                         [](const ::testing::TestParamInfo<DishFinish>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace finishtest
