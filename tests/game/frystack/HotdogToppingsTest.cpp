// The hot dog's toppings: toggles show and hide their pictures, the finish reports the toppings
// that are on in the toggles' order (not the order they were switched on) and then the
// confirmation, once.
#include <gtest/gtest.h>

#include "FryWorld.h"
#include "MiniGames/Hotdog/IngredientHotdogView.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSix/HotdogSixWindowView.h"
#include "engine/ui/Toggle.h"

namespace frystacktest {
namespace {

using MiniGames::Hotdog::IngredientHotdogView;

// Starts each test in a new hot dog world with the toppings window open, so toggles, sound calls
// and reported steps begin afresh. Toggle taps by index and waits for the change to settle, while
// Shown and Steps read back the two results the tests compare: the pictures on the hot dog and the
// events sent.
struct Toppings : World {
    Toppings() : World("HotDog") { Open("HotdogSix"); }
    const std::vector<IngredientHotdogView*>& All() {
        return Get<MiniGames::Ui::MiniGames::Hotdog::HotdogSixWindowView>("HotdogSix").IngredientToggles();
    }
    void Toggle(int i) {
        Tap("HotdogSix/ingredientToggles" + std::to_string(i));
        Wait(0.6f);
    }
    bool Shown(int i) {
        // A topping may have several pictures, and one hidden picture makes it count as not shown.
        // With no pictures at all the answer would be true, which is why the first test also
        // requires the list to be filled.
        for (auto* n : All()[size_t(i)]->IngredientObj())
            if (!n->IsActiveSelf()) return false;
        return true;
    }
    std::vector<std::string> Steps() const { return analytics->Steps("start.game.hotdog"); }
};

TEST(HotdogToppings, ThePicturesFollowTheTogglesFromTheStart) {
    Toppings w;
    ASSERT_GE(w.All().size(), 5u);
    for (size_t i = 0; i < w.All().size(); ++i) {
        // Compares each picture with its toggle's own state, so the test holds whether a topping
        // starts on or off.
        EXPECT_EQ(w.Shown(int(i)), w.All()[i]->Ingredient()->IsOn()) << i;
        EXPECT_FALSE(w.All()[i]->IngredientObj().empty()) << i;
    }
}

TEST(HotdogToppings, OnShowsTheToppingInGreenWithAClickAndOffHidesItInPurpleSilently) {
    Toppings w;
    auto& tile = w.Get<engine::Image>("HotdogSix/ingredientToggles2");
    // Counts sound calls of every kind. Switching on must add exactly one, and switching off must
    // leave the total at that same number.
    size_t clicks = w.sound->calls.size();
    w.Toggle(2);
    EXPECT_TRUE(w.Shown(2));
    EXPECT_NEAR(tile.color.g, IngredientHotdogView::kOn.g, 0.01f);
    EXPECT_NEAR(tile.color.r, IngredientHotdogView::kOn.r, 0.01f);
    EXPECT_EQ(w.sound->calls.size(), clicks + 1);
    w.Toggle(2);
    EXPECT_FALSE(w.Shown(2));
    EXPECT_NEAR(tile.color.r, IngredientHotdogView::kOff.r, 0.01f);
    EXPECT_NEAR(tile.color.b, IngredientHotdogView::kOff.b, 0.01f);
    EXPECT_EQ(w.sound->calls.size(), clicks + 1);
}

TEST(HotdogToppings, TheFinishReportsTheToppingsThatAreOnInTheTogglesOrder) {
    struct Case {
        std::vector<int> taps;
        std::vector<std::string> steps;
    } cases[] = {
        {{}, {"choose.ingredients.confirm"}},
        {{3, 3}, {"choose.ingredients.confirm"}},
        {{4, 0, 2}, {"choose.ingredients.ketchup", "choose.ingredients.mayo", "choose.ingredients.pickles",
                     "choose.ingredients.confirm"}},
        {{5, 1, 5, 0}, {"choose.ingredients.ketchup", "choose.ingredients.mustard", "choose.ingredients.confirm"}},
    };
    for (auto& c : cases) {
        // A new world for each case, so no toggle or event carries over. In the case 5, 1, 5, 0
        // the second tap on 5 takes it off again, leaving 0 and 1. Ketchup is then reported before
        // mustard although 1 was tapped first.
        Toppings w;
        for (int i : c.taps) w.Toggle(i);
        w.Tap("HotdogSix/btnFinish");
        EXPECT_EQ(w.Steps(), c.steps) << c.taps.size() << " taps";
    }
}

TEST(HotdogToppings, TheFinishWorksOnceAndTheToppingsStayAsTheyWere) {
    Toppings w;
    w.Toggle(0);
    w.Tap("HotdogSix/btnFinish");
    w.Tap("HotdogSix/btnFinish");
    // Tapped after the finish, so the toggle must no longer change the picture.
    w.Toggle(1);
    EXPECT_EQ(w.analytics->Count("choose.ingredients.confirm", "start.game.hotdog"), 1);
    EXPECT_EQ(w.analytics->Count("choose.ingredients.ketchup", "start.game.hotdog"), 1);
    EXPECT_FALSE(w.Shown(1)) << "the hot dog is finished";
    EXPECT_FALSE(w.Get<engine::Button>("HotdogSix/btnFinish").interactable);
}

TEST(HotdogToppings, TheHintReports) {
    Toppings w;
    w.Tap("HotdogSix/btnTutorial");
    EXPECT_TRUE(w.Find("HotdogSix/windowTutorial").IsActiveSelf());
    w.Tap("HotdogSix/btnCloseTutorial");
    EXPECT_FALSE(w.Find("HotdogSix/windowTutorial").IsActiveSelf());
    // The full list is compared, so closing the hint must not send an event.
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"hint.click"});
}

}  // namespace
}  // namespace frystacktest
