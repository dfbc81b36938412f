// The hint of every pizza and ice-cream step after the mixing: a press plays the click, reports
// "hint.click" for the step's game and shows the panel with the hint for where the child is;
// the button stays live while the panel is open, and the close button hides the panel again.
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/pizza/PizzaWorld.h"

namespace stepflowtest {
namespace {

struct StepHint {
    const char* scene;
    const char* window;
    const char* game;
    const char *open, *close;  // the hint button and the panel's close button
    const char* firstClip;  // what the panel plays before the child has done anything
};
const StepHint kStepHints[] = {
    {"Pizza", "PizzaSecond", "start.game.pizza", "btnTutorial", "btnTutorialClose", "hint_dough_wood"},
    {"Pizza", "PizzaThird", "start.game.pizza", "btnTutorial", "btnTutorialClose", "hint_sauce"},
    {"Pizza", "PizzaFourth", "start.game.pizza", "btnTutorial", "btnTutorialClose", "hint_toppings"},
    {"Pizza", "BakerPizza", "start.game.pizza", "btnTutorialClick", "btnTutorialClickClose", "hint_bake"},
    {"Icecream", "IcecreamSecond", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_bowl"},
    {"Icecream", "IcecreamThird", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_stir"},
    {"Icecream", "IcecreamFourth", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_freezer"},
    {"Icecream", "IcecreamFive", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_form"},
    {"Icecream", "IcecreamSix", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_spoon_empty"},
    {"Icecream", "IcecreamSeven", "start.game.icecream", "btnTutorial", "btnTutorialClose", "hint_decorate"},
};

class StepHintTest : public ::testing::TestWithParam<StepHint> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().window) + "/" + field; }
};

TEST_P(StepHintTest, ShowsTheHintForTheStageAndStaysPressable) {
    const StepHint& s = GetParam();
    pizzatest::PizzaWorld w(s.scene);
    w.Open(s.window);
    w.analytics->events.clear();
    w.sound->calls.clear();
    engine::Node& panel = w.Find(P("windowTutorial"));
    ASSERT_FALSE(panel.IsActiveSelf());

    w.Tap(P(s.open));
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(w.sound->Clicks(), 1);
    EXPECT_EQ(w.analytics->Steps(s.game), std::vector<std::string>{"hint.click"});
    EXPECT_EQ(w.Get<engine::Animator>(P("windowTutorial/animator")).CurrentClip(), s.firstClip);
    EXPECT_TRUE(w.Get<engine::Button>(P(s.open)).IsEnabled()) << "the button is not locked while the panel is open";

    w.Tap(P(s.close));
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(w.sound->Clicks(), 2);
    EXPECT_EQ(w.analytics->Steps(s.game).size(), 1u) << "closing reports nothing";
}

INSTANTIATE_TEST_SUITE_P(Steps, StepHintTest, ::testing::ValuesIn(kStepHints),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace stepflowtest
