// The finish step of the dishes that end on a cheering animal: the animal cheers once and
// idles, and 4 s after the step shows the fanfare plays and the shared finish window opens,
// whether or not the cheer is over; a dish left under the step's point stays where it was put.
#include <gtest/gtest.h>

#include "BunOvenWorld.h"
#include "engine/scene/Node.h"

namespace bunoventest {
namespace {

struct FinishGame {
    const char* scene;
    const char* window;
    float volume;
};
const FinishGame kFinishGames[] = {
        {"Burger", "BurgerFinish", 0.6f},
        {"HotDog", "HotdogFinish", 0.6f},
};

class DishFinish : public ::testing::TestWithParam<FinishGame> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().window) + "/" + field; }
    bool Fanfare() const { return w->sound->Has("effect", GameSounds::Finish, false, GetParam().volume); }
    std::unique_ptr<World> w;
};

TEST_P(DishFinish, TheAnimalCheersAndTheFinishWindowOpensFourSecondsLater) {
    w = std::make_unique<World>(GetParam().scene);
    w->Open(GetParam().window);
    ASSERT_TRUE(w->Shown(GetParam().window));
    EXPECT_TRUE(w->sound->Has("effect", GameSounds::Happy, false, 0.5f));
    auto& animal = w->Skeleton(P("skeletonAnimal"));
    EXPECT_EQ(w->Playing(P("skeletonAnimal")), animal.animationNames[0]);
    w->Wait(3.8f);
    EXPECT_FALSE(Fanfare());
    EXPECT_NE(w->Top(), "Finish");
    EXPECT_EQ(w->Playing(P("skeletonAnimal")), animal.animationNames[1]);  // cheered, now idling
    w->Wait(0.3f);
    EXPECT_TRUE(Fanfare());
    EXPECT_EQ(w->Top(), "Finish");
}

TEST_P(DishFinish, TheFinishWindowDoesNotWaitForALongCheer) {
    w = std::make_unique<World>(GetParam().scene);
    w->Open(GetParam().window);
    w->Skeleton(P("skeletonAnimal")).SetTimeScale(0.1f);  // a cheer ten times as long as the wait
    w->Wait(4.1f);
    EXPECT_EQ(w->Top(), "Finish");
    EXPECT_EQ(w->Playing(P("skeletonAnimal")), w->Skeleton(P("skeletonAnimal")).animationNames[0]);
}

TEST_P(DishFinish, TheDishTheStepBeforeLeftStaysOnThePoint) {
    w = std::make_unique<World>(GetParam().scene);
    engine::Node& point = w->Find(P("point"));
    engine::NodePtr dish = engine::Node::Create("dish");
    point.AddChild(dish);
    dish->localScale = {0.5f, 0.5f, 0.5f};
    w->Open(GetParam().window);
    w->Wait(4.1f);
    EXPECT_EQ(dish->Parent(), &point);
    EXPECT_EQ(dish->localScale.x, 0.5f);
    EXPECT_EQ(dish->anchoredPosition.x, 0);
    EXPECT_EQ(dish->anchoredPosition.y, 0);
}

INSTANTIATE_TEST_SUITE_P(FinishGames, DishFinish, ::testing::ValuesIn(kFinishGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace bunoventest
