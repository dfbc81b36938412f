// The finish step of the burger and the hot dog: a dish left under the step's point stays where
// it was put. (Their cheer and the finish window are in the table of every dish's finish.)
#include <gtest/gtest.h>

#include "BunOvenWorld.h"
#include "engine/scene/Node.h"

namespace bunoventest {
namespace {

struct FinishGame {
    const char* scene;
    const char* window;
};
const FinishGame kFinishGames[] = {
        {"Burger", "BurgerFinish"},
        {"HotDog", "HotdogFinish"},
};

class DishFinish : public ::testing::TestWithParam<FinishGame> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().window) + "/" + field; }
    std::unique_ptr<World> w;
};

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
