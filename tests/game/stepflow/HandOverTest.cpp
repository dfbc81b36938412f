// The next button that hands a step's dish on, in every game whose step does: one press plays
// one click and sends one confirm event, the dish lands in the next step's view with nothing on
// it catching the pointer any more, and the next step opens under the overlay; pressed again,
// nothing is handed over twice.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/pizza/PizzaWorld.h"

namespace stepflowtest {
namespace {

struct HandOverStep {
    const char* scene;
    const char* game;
    const char* window;
    const char* dish;     // found before the press
    const char* confirm;  // the event the press sends
    const char* next;     // the next step's window, whose `point` receives the dish
    const char* point;
};
const HandOverStep kHandOverSteps[] = {
    {"Pizza", "start.game.pizza", "PizzaFourth", "PizzaFourth/pizza", "choose.ingredients.confirm", "BakerPizza",
     "BakerPizza/point"},
    {"Icecream", "start.game.icecream", "IcecreamSeven", "IcecreamSeven/glass0", "choose.decorations.confirm",
     "IcecreamFinish", "IcecreamFinish/point"},
    // The four cupcakes go together; the last one stands for them.
    {"Cake", "start.game.cake", "FiveCake", "FiveCake/cakesAnim3", "choose.decorations.confirm", "CakeFinish",
     "CakeFinish/cakePoints3"},
};

class HandOverTest : public ::testing::TestWithParam<HandOverStep> {};

// Every graphic of the dish catches the pointer, as pieces placed on it do.
void CatchEverywhere(engine::Node& node) {
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->raycastTarget = true;
    for (auto& child : node.Children()) CatchEverywhere(*child);
}

int Catching(engine::Node& node) {
    int n = 0;
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->raycastTarget) ++n;
    for (auto& child : node.Children()) n += Catching(*child);
    return n;
}

TEST_P(HandOverTest, TheDishGoesOnOnceAndNothingOnItCatchesTouches) {
    const HandOverStep& s = GetParam();
    pizzatest::PizzaWorld w(s.scene);
    w.Open(s.window);
    engine::Node& dish = w.Find(s.dish);
    CatchEverywhere(dish);
    ASSERT_GT(Catching(dish), 0);
    w.analytics->events.clear();
    w.sound->calls.clear();

    const std::string next = std::string(s.window) + "/btnNext";
    w.Tap(next);
    EXPECT_EQ(w.analytics->Count(s.confirm, s.game), 1);
    EXPECT_EQ(w.sound->Clicks(), 1);
    EXPECT_EQ(dish.Parent(), &w.Find(s.point));
    EXPECT_EQ(Catching(dish), 0);
    EXPECT_TRUE(w.Find(s.next).IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");

    w.Tap(next);
    EXPECT_EQ(w.analytics->Count(s.confirm, s.game), 1);
    EXPECT_EQ(dish.Parent(), &w.Find(s.point));
}

INSTANTIATE_TEST_SUITE_P(Steps, HandOverTest, ::testing::ValuesIn(kHandOverSteps),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace stepflowtest
