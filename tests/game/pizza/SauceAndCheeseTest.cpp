// Sauce and cheese: the last bottle picked up names the sauce, only a held bottle pours, the
// grater counts fast upward strokes only, and the next step opens once.
#include <gtest/gtest.h>

#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowController.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"
#include "PizzaWorld.h"
#include "engine/animation/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace pizzatest {
namespace {

using MiniGames::Ui::MiniGames::Pizza::PizzaThirdWindowController;
using MiniGames::Ui::MiniGames::Pizza::PizzaThirdWindowView;

// Starts at the sauce step and follows it through the grating to the toppings. Picking up a bottle
// sets the sauce name and the skin of the spread; bringing it to the dough starts the pouring,
// after which the grater can be used, so the cheese tests pour first. CarryAway and HoldGrater
// return with the finger still down, which lets a test check the held state or go on stroking
// before it calls Up. Results are read from the view's fields, skins, layer alphas and recorded
// events.
struct SauceWorld : PizzaWorld {
    SauceWorld() { Open("PizzaThird"); }
    PizzaThirdWindowView& View() { return Get<PizzaThirdWindowView>("PizzaThird"); }
    engine::SkeletonGraphic& Bottle(int i) { return Get<engine::SkeletonGraphic>("PizzaThird/animSouce" + std::to_string(i)); }
    std::vector<std::string> SpreadSkins() {
        return Get<engine::SkeletonGraphic>("PizzaThird/animSouceOnFlour").GetSkeleton()->SkinNames();
    }
    // Picks a bottle up and carries it straight up, away from the dough.
    void CarryAway(int i) {
        std::string bottle = "PizzaThird/animSouce" + std::to_string(i);
        Down(bottle);
        MoveBy({0, 14});
        MoveTo(ScreenOf(bottle) + engine::Vec2{0, 420}, 0.3f);
    }
    float GraterX() { return Find("PizzaThird/scrollbarCheese").anchoredPosition.x; }
    float Alpha(const std::string& layer) { return Get<engine::Image>("PizzaThird/" + layer).color.a; }
    // Sauce poured and the grater in place, the finger holding the grater.
    void HoldGrater() {
        PourSauce(0);
        Down("PizzaThird/scrollbarCheese");
        MoveBy({0, -12});
    }
};

TEST(SauceOption, IsTheColourPartOfASauceSkin) {
    // The option is what follows the exact, case-sensitive prefix "sauce_": "sauce_bbq" gives
    // "bbq". A skin without the prefix, or with nothing after it, gives an empty string.
    struct Case {
        const char* skin;
        const char* option;
    } cases[] = {{"sauce_red", "red"}, {"sauce_white", "white"}, {"sauce_green", "green"}, {"sauce_bbq", "bbq"},
                 {"sauce_", ""},       {"tomato", ""},           {"", ""},                 {"Sauce_red", ""}};
    for (auto& c : cases) EXPECT_EQ(PizzaThirdWindowController::SauceOption(c.skin), c.option) << c.skin;
}

TEST(Sauce, TheLastBottlePickedUpNamesTheSauceForThisAndTheNextSteps) {
    SauceWorld w;
    w.CarryAway(1);
    // The name and the spread's skin change while the bottle is still in the air, before any
    // pouring.
    EXPECT_EQ(w.View().nameSouce, "sauce_green");
    EXPECT_EQ(w.SpreadSkins(), std::vector<std::string>{"sauce_green"});
    w.Up();
    // Gives the green bottle time to fly home before the red one is picked up.
    w.Wait(0.7f);
    EXPECT_FALSE(w.View().isEndSouce);
    w.PourSauce(0);
    EXPECT_EQ(w.View().nameSouce, "sauce_red");
    EXPECT_EQ(w.SpreadSkins(), std::vector<std::string>{"sauce_red"});
    // Green was held but not poured, so only red is reported: the event belongs to the pouring,
    // not to the pick-up.
    EXPECT_EQ(w.analytics->Steps(), std::vector<std::string>{"choose.sauce.red"});
    w.GrateCheese();
    ASSERT_TRUE(w.Find("PizzaFourth").IsActiveSelf());
    EXPECT_EQ(w.Get<engine::SkeletonGraphic>("PizzaFourth/souceAnim").GetSkeleton()->SkinNames(),
              std::vector<std::string>{"sauce_red"});
}

TEST(Sauce, ABottleLetGoAwayFromTheDoughFliesBackBeforeItReactsAgain) {
    SauceWorld w;
    engine::Vec2 home = w.Find("PizzaThird/animSouce2").WorldPosition();
    w.CarryAway(2);
    w.Up();
    // While the bottle flies back it takes no touches, so it cannot be grabbed halfway. It is
    // still off after 0.3 s and on again by 0.7 s.
    EXPECT_FALSE(w.Bottle(2).raycastTarget);
    w.Wait(0.3f);
    EXPECT_FALSE(w.Bottle(2).raycastTarget);
    w.Wait(0.4f);
    EXPECT_TRUE(w.Bottle(2).raycastTarget);
    engine::Vec2 back = w.Find("PizzaThird/animSouce2").WorldPosition();
    EXPECT_NEAR(back.x, home.x, 0.5f);
    EXPECT_NEAR(back.y, home.y, 0.5f);
}

TEST(Sauce, ABottleReachingTheDoughIsTakenFromTheFingerAndFreezesTheOthers) {
    SauceWorld w;
    w.Carry("PizzaThird/animSouce1", "PizzaThird/Dough");
    // Set while the finger is still down: reaching the dough is enough, no release is needed.
    ASSERT_TRUE(w.View().isEndSouce);
    w.MoveTo("PizzaThird/cheeseBlock", 0.2f);  // the finger goes on; the bottle does not follow
    w.Up();
    w.Wait(0.3f);
    engine::Vec2 bottle = w.Find("PizzaThird/animSouce1").anchoredPosition;
    engine::Vec2 point = w.Find("PizzaThird/pointSouce").anchoredPosition;
    // The bottle has gone to pointSouce, although the finger moved on to the cheese block.
    EXPECT_NEAR(bottle.x, point.x, 1);
    EXPECT_NEAR(bottle.y, point.y, 1);
    // A second bottle carried to the dough must change neither the sauce name nor the reported
    // event.
    w.Carry("PizzaThird/animSouce0", "PizzaThird/Dough");
    w.Up();
    EXPECT_EQ(w.View().nameSouce, "sauce_green");
    w.Wait(5);
    EXPECT_EQ(w.analytics->Steps(), std::vector<std::string>{"choose.sauce.green"});
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::Sauce, false, 1.0f));
    EXPECT_EQ(w.View().countTutorial, 1);
}

TEST(Cheese, OnlyFastUpwardStrokesMoveTheGrater) {
    SauceWorld w;
    w.HoldGrater();
    float x = w.GraterX();
    struct Stroke {
        engine::Vec2 delta;
        float moves;
    } strokes[] = {{{0, 40}, 2}, {{0, 11}, 2}, {{0, 10}, 0}, {{0, -40}, 0}, {{40, 0}, 0}, {{30, 5}, 0}};
    for (auto& s : strokes) {
        w.MoveBy(s.delta);
        EXPECT_FLOAT_EQ(w.GraterX(), x + s.moves) << s.delta.x << "," << s.delta.y;
        // Read again so that each stroke is measured from where the previous one left the grater.
        x = w.GraterX();
    }
}

TEST(Cheese, LayersFadeInAlongTheGratersWayAndBothNeighboursAtTheEdges) {
    SauceWorld w;
    w.HoldGrater();
    // Fifty strokes of 2 units take the grater from 0 to 100.
    w.Strokes(16, 50);  // x = 100
    EXPECT_FLOAT_EQ(w.GraterX(), 100);
    // The first layer fades in over 120 units, so at 100 it stands at 100 / 120, about 0.83, while
    // the half layer is only about to start.
    EXPECT_NEAR(w.Alpha("cheeseOnPizzaFirst"), 100.0f / 120, 1e-4f);
    EXPECT_NEAR(w.Alpha("cheeseOnPizzaHalf"), 0, 1e-4f);
    EXPECT_EQ(w.Alpha("cheeseOnPizza"), 0);
    w.Strokes(16, 50);  // x = 200
    // At 200 the half layer is full and the last one starts from 0.
    EXPECT_NEAR(w.Alpha("cheeseOnPizzaHalf"), 1, 1e-4f);
    EXPECT_NEAR(w.Alpha("cheeseOnPizza"), 0, 1e-4f);
    w.Strokes(16, 50);
    // At 300 the last layer is half in, and the step is not over yet, so no event has been sent.
    EXPECT_NEAR(w.Alpha("cheeseOnPizza"), 0.5f, 1e-4f);
    EXPECT_EQ(w.analytics->Count("add.cheese"), 0);
}

TEST(Cheese, TheToppingsStepOpensOnceHoweverManyExitsWereStarted) {
    SauceWorld w;
    w.HoldGrater();
    // 230 strokes would make 460 units, against the 410 of GrateCheese's 205, so many strokes come
    // after the end has been reached. They must not send the event again.
    w.Strokes(16, 230);  // far past the end while the finger stays down
    w.Up();
    w.Wait(1.0f);
    EXPECT_EQ(w.analytics->Count("add.cheese"), 1);
    EXPECT_TRUE(w.View().isEndCheese);
    EXPECT_TRUE(w.Find("PizzaFourth").IsActiveSelf());
    EXPECT_NEAR(w.Find("PizzaThird/easter").anchoredPosition.y, 1600, 1);
}

TEST(Cheese, HintShowsTheSauceFirstAndTheGraterOnceItIsIn) {
    SauceWorld w;
    w.Tap("PizzaThird/btnTutorial");
    EXPECT_EQ(w.Get<engine::Animator>("PizzaThird/animator").CurrentClip(), "hint_sauce");
    w.Tap("PizzaThird/btnTutorialClose");
    // PourSauce also waits 5 s, by which time the grater is in and the hint changes to the cheese
    // gesture.
    w.PourSauce(0);
    w.Tap("PizzaThird/btnTutorial");
    EXPECT_EQ(w.Get<engine::Animator>("PizzaThird/animator").CurrentClip(), "hint_cheese");
}

}  // namespace
}  // namespace pizzatest
