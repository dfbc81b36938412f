// Assembling the burger: layers stacked by taps (each ingredient at most twice, never a sauce on
// a sauce), the double tap on the bottom bun that takes the top layer off, the lid that closes
// the burger only over a stack, and a stack that nothing changes once the lid has dropped.
#include <gtest/gtest.h>

#include "FryWorld.h"
#include "MiniGames/Systems/IBurgerIngredientSystem.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerController.h"
#include "engine/di/SceneContexts.h"

namespace frystacktest {
namespace {

using MiniGames::Ui::MiniGames::Burger::SixBurgerController;

struct Assembly : World {
    explicit Assembly(int mainIngredient = 0) : World("Burger") {
        auto& c = engine::di::SceneContexts::CurrentScene()->GetContainer();
        c.Resolve<MiniGames::Systems::IBurgerIngredientSystem>()->SelectIngredient(mainIngredient);
        Open("BurgerSix");
    }
    const MiniGames::General::LayerStack& Stack() {
        auto& c = engine::di::SceneContexts::CurrentScene()->GetContainer();
        return c.Resolve<SixBurgerController>()->Stack();
    }
    void Ingredient(int i) { Tap("BurgerSix/ingredientBtn" + std::to_string(i)); }
    void Sauce(int i) { Tap("BurgerSix/souceBtn" + std::to_string(i)); }
    void TapBun(float thenWait) {
        Tap("BurgerSix/downBun");
        Wait(thenWait);
    }
    void DoubleTapBun() {
        Tap("BurgerSix/downBun");
        Wait(0.2f);
        Tap("BurgerSix/downBun");
        Wait(1.1f);
    }
    void DropLid() {
        Carry("BurgerSix/upBun", "BurgerSix/Stack");
        Up();
    }
    std::vector<std::string> Steps() const { return analytics->Steps("start.game.burger"); }
};

TEST(BurgerAssembly, TheMainIngredientButtonShowsTheFriedIngredientAndStacksItsLayer) {
    Assembly w(3);
    EXPECT_EQ(w.Get<engine::Image>("BurgerSix/ingredientBtn0/icon").sprite, "burger/fry_fish_cooked");
    w.Ingredient(0);
    ASSERT_EQ(w.Stack().Count(), 1);
    EXPECT_EQ(w.Stack().Top()->GetComponent<engine::Image>()->sprite, "burger/layer_fish");
}

TEST(BurgerAssembly, EachIngredientGoesOnAtMostTwiceAndTakingOneOffAllowsOneMore) {
    Assembly w;
    for (int i = 0; i < 3; ++i) w.Ingredient(1);
    EXPECT_EQ(w.Stack().Names(), (std::vector<std::string>{"lettuce", "lettuce"}));
    w.Ingredient(2);
    w.DoubleTapBun();  // takes the tomato off: the lettuce is still twice on
    w.Ingredient(1);
    EXPECT_EQ(w.Stack().Count(), 2);
    w.DoubleTapBun();
    w.Ingredient(1);
    EXPECT_EQ(w.Stack().Names(), (std::vector<std::string>{"lettuce", "lettuce"}));
    // A refused tap shakes the button: the child sees the no.
    w.Ingredient(1);
    w.Wait(0.05f);
    EXPECT_NE(w.Find("BurgerSix/ingredientBtn1").localEulerAngles.z, 0);
}

TEST(BurgerAssembly, NoSauceGoesStraightOntoAnotherSauce) {
    struct Case {
        std::vector<std::string> taps;  // "s0" sauce 0, "i1" ingredient 1, "x" double tap on the bun
        std::vector<std::string> stack;
    } cases[] = {
        {{"s0", "s1"}, {"ketchup"}},
        {{"s0", "s0"}, {"ketchup"}},
        {{"s0", "x", "s1"}, {"mustard"}},
        {{"s0", "i1", "s2"}, {"ketchup", "lettuce", "mayo"}},
        {{"s0", "i1", "x", "s1"}, {"ketchup"}},  // the sauce is on top again
        {{"i1", "s0", "i2", "s0", "s1"}, {"lettuce", "ketchup", "tomato", "ketchup"}},
    };
    for (auto& c : cases) {
        Assembly w;
        for (auto& t : c.taps) {
            if (t == "x") w.DoubleTapBun();
            else if (t[0] == 's') w.Sauce(t[1] - '0');
            else w.Ingredient(t[1] - '0');
        }
        EXPECT_EQ(w.Stack().Names(), c.stack) << c.taps.size() << " taps, first " << c.taps.front();
    }
}

TEST(BurgerAssembly, OnlyTwoTapsOnTheBunLessThanHalfASecondApartTakeTheTopLayerOff) {
    Assembly w;
    for (int i : {1, 2, 3, 4}) w.Ingredient(i);
    w.TapBun(0.4f);
    w.TapBun(1.2f);
    EXPECT_EQ(w.Stack().Count(), 3) << "0.4 s apart";
    w.TapBun(0.6f);
    w.TapBun(0.2f);
    EXPECT_EQ(w.Stack().Count(), 3) << "0.6 s apart";
    w.TapBun(0.2f);  // the third tap clears the count …
    EXPECT_EQ(w.Stack().Count(), 3);
    w.TapBun(0.2f);  // … so a new pair starts here
    w.TapBun(1.2f);
    EXPECT_EQ(w.Stack().Count(), 2);
    EXPECT_EQ(w.Stack().Names(), (std::vector<std::string>{"lettuce", "tomato"}));
}

TEST(BurgerAssembly, TheLidOnAnEmptyBunOrBesideTheStackGoesBack) {
    Assembly w;
    engine::Node& lid = w.Find("BurgerSix/upBun");
    engine::Vec2 home = lid.WorldPosition();
    w.DropLid();
    w.Wait(0.7f);
    EXPECT_NEAR(lid.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(lid.WorldPosition().y, home.y, 0.5f);
    w.Ingredient(1);
    w.Carry("BurgerSix/upBun", "BurgerSix/ingredientBtn5");
    w.Up();
    w.Wait(0.7f);
    EXPECT_NEAR(lid.WorldPosition().x, home.x, 0.5f);
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_TRUE(lid.GetComponent<engine::Image>()->raycastTarget);
}

TEST(BurgerAssembly, TheLidClosesTheBurgerSendsTheLayersAndNothingChangesTheStackDuringTheClose) {
    Assembly w(5);
    for (const char* b : {"i0", "s0", "i1", "i2", "s1"}) {
        if (b[0] == 's') w.Sauce(b[1] - '0');
        else w.Ingredient(b[1] - '0');
    }
    w.DropLid();
    std::vector<std::string> expected = {"choose.ingredients.confirm", "choose.ingredients.main",
                                         "choose.ingredients.ketchup",  "choose.ingredients.lettuce",
                                         "choose.ingredients.tomato",   "choose.ingredients.mustard"};
    EXPECT_EQ(w.Steps(), expected);
    // While the lid settles and the burger waits, a child keeps tapping.
    for (int i = 0; i < 5; ++i) {
        w.Ingredient(3);
        w.Sauce(2);
        w.Tap("BurgerSix/downBun");
        w.Tap("BurgerSix/downBun");
        w.Wait(0.3f);
    }
    EXPECT_EQ(w.Stack().Count(), 5);
    EXPECT_EQ(w.Steps(), expected);
    engine::Node& lid = w.Find("BurgerSix/upBun");
    EXPECT_EQ(lid.Parent(), &w.Find("BurgerSix/downBun"));
    EXPECT_EQ(lid.SiblingIndex(), int(lid.Parent()->ChildCount()) - 1);
    EXPECT_FALSE(lid.GetComponent<engine::Image>()->raycastTarget);
    // A second drop of the lid sends nothing.
    w.DropLid();
    EXPECT_EQ(w.Steps(), expected);
}

TEST(BurgerAssembly, TheHintButtonReportsAndWaitsForTheClose) {
    Assembly w;
    w.Tap("BurgerSix/btnTutorial");
    EXPECT_TRUE(w.Find("BurgerSix/windowTutorial").IsActiveSelf());
    EXPECT_FALSE(w.Get<engine::Button>("BurgerSix/btnTutorial").IsInteractable());
    w.Tap("BurgerSix/btnCloseTutorial");
    EXPECT_FALSE(w.Find("BurgerSix/windowTutorial").IsActiveSelf());
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"hint.click"});
}

}  // namespace
}  // namespace frystacktest
