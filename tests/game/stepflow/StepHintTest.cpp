// The hint of every pizza and ice-cream step after the mixing, and of every cocktail step: a
// press plays the click, reports "hint.click" for the step's game (where the step reports it)
// and shows the panel, with the hint for where the child is where the panel is keyframed; the
// button stays live while the panel is open, and the close button hides the panel again.
#include <string>
#include <vector>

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
    const char* firstClip;  // what the panel plays before the child has done anything; "": not keyframed
    bool reported = true;   // false: the press sends no "hint.click"
    float settle = 0;       // seconds the step needs before its hint button can be reached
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
    {"Cocktail", "FirstCocktail", "start.game.beverage", "btnTutorial", "btnTutorialClose", ""},
    {"Cocktail", "SecondClearFruitCocktail", "start.game.beverage", "btnTutorial", "btnTutorialClose", "clear"},
    {"Cocktail", "SecondDivideFruit", "start.game.beverage", "btnTutorial", "btnTutorialClose", "", false},
    {"Cocktail", "SecondFruitNinja", "start.game.beverage", "btnTutorial", "btnTutorialClose", ""},
    {"Cocktail", "SecondWatermelon", "start.game.beverage", "btnTutorial", "btnTutorialClose", "spoonMelon", false},
    {"Cocktail", "MixerCocktail", "start.game.beverage", "btnTutorial", "btnTutorialClose", ""},
    {"Cocktail", "FourSelectCap", "start.game.beverage", "btnTutorial", "btnTutorialClose", ""},
    // The decorations keep touches off the tray, and the hint button, while the drink pours.
    {"Cocktail", "FiveAdditionFruit", "start.game.beverage", "btnTutorial", "btnTutorialClose", "", true, 5},
};

class StepHintTest : public ::testing::TestWithParam<StepHint> {
protected:
    std::string P(const std::string& field) const { return std::string(GetParam().window) + "/" + field; }
};

TEST_P(StepHintTest, ShowsTheHintForTheStageAndStaysPressable) {
    const StepHint& s = GetParam();
    pizzatest::PizzaWorld w(s.scene);
    w.Open(s.window);
    w.Wait(s.settle);
    w.analytics->events.clear();
    w.sound->calls.clear();
    engine::Node& panel = w.Find(P("windowTutorial"));
    ASSERT_FALSE(panel.IsActiveSelf());

    w.Tap(P(s.open));
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(w.sound->Clicks(), 1);
    const std::vector<std::string> reported = s.reported ? std::vector<std::string>{"hint.click"} : std::vector<std::string>{};
    EXPECT_EQ(w.analytics->Steps(s.game), reported);
    if (*s.firstClip) {
        EXPECT_EQ(w.Get<engine::Animator>(P("windowTutorial/animator")).CurrentClip(), s.firstClip);
    }
    EXPECT_TRUE(w.Get<engine::Button>(P(s.open)).IsEnabled()) << "the button is not locked while the panel is open";

    w.Tap(P(s.close));
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(w.sound->Clicks(), 2);
    EXPECT_EQ(w.analytics->Steps(s.game), reported) << "closing reports nothing";
}

INSTANTIATE_TEST_SUITE_P(Steps, StepHintTest, ::testing::ValuesIn(kStepHints),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace stepflowtest
