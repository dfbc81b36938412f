// Rolling the dough: the pin and the dough follow the scrollbar, the pin leaves once, and the
// flattening only runs between "start" and "finish" while the child holds the pin.
#include <gtest/gtest.h>

#include "PizzaWorld.h"
#include "engine/animation/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace pizzatest {
namespace {

// Starts at the rolling step and drives it in two ways: by writing the scrollbar value, which
// gives exact numbers, or with the finger through the whole gesture. The dough's scale, the pin's
// position and the tortilla's time scale show what the step did. Tests of the flattening must pass
// through ToTheHold first, since a press counts only once the animation has halted and the pin is
// enabled.
struct RollingWorld : PizzaWorld {
    RollingWorld() { Open("PizzaSecond"); }
    engine::Scrollbar& Bar() { return Get<engine::Scrollbar>("PizzaSecond/scrollBar"); }
    float Dough() { return Find("PizzaSecond/doughNotReady").localScale.x; }
    engine::SkeletonGraphic& Tortilla() { return Get<engine::SkeletonGraphic>("PizzaSecond/animTortilla"); }
    engine::Image& Pin() { return Get<engine::Image>("PizzaSecond/rollingPinSkeleton"); }
    // Rolls, lets the pin leave, and waits for the flattening to halt at "start".
    void ToTheHold() {
        RollDough();
        Wait(1.0f);
    }
    std::string Clip() { return Get<engine::Animator>("PizzaSecond/animator").CurrentClip(); }
};

TEST(Rolling, DoughStartsAtHalfAndGrowsWithTheHandleButNeverShrinks) {
    RollingWorld w;
    EXPECT_FLOAT_EQ(w.Dough(), 0.5f);
    w.Bar().SetValue(0.8f);
    // One write of value v adds v / 200 to the scale, here 0.5 + 0.004 = 0.504, and puts the pin
    // at -400 * v, here -320.
    EXPECT_FLOAT_EQ(w.Dough(), 0.5f + 0.8f / 200);
    EXPECT_FLOAT_EQ(w.Find("PizzaSecond/rollingPin").anchoredPosition.y, -320);
    float grown = w.Dough();
    // Writing 0 brings the pin back to the top and adds nothing to the dough.
    w.Bar().SetValue(0);
    EXPECT_FLOAT_EQ(w.Dough(), grown);
    EXPECT_FLOAT_EQ(w.Find("PizzaSecond/rollingPin").anchoredPosition.y, 0);
}

TEST(Rolling, FullSizeDisablesTheScrollbarAndSendsTheEventOnce) {
    RollingWorld w;
    // Alternating 0.999 and 1 makes every write a real change of value. Growth is about 0.005 a
    // write, so going from 0.5 to 1 takes about a hundred writes; the limit of 1000 only ends a
    // loop that would otherwise hang.
    for (int i = 0; w.Bar().IsInteractable() && i < 1000; ++i) w.Bar().SetValue(i % 2 ? 1.0f : 0.999f);
    EXPECT_FALSE(w.Bar().IsInteractable());
    EXPECT_GE(w.Dough(), 1.0f);
    // The last write can overshoot by at most one step, 1 / 200 = 0.005; the rest is float
    // tolerance.
    EXPECT_LE(w.Dough(), 1.005f + 1e-5f);
    // A value written by code after that still moves nothing on.
    w.Bar().SetValue(0.5f);
    w.Wait(1.0f);
    EXPECT_EQ(w.analytics->Count("use.rolling.pin.1"), 1);
    EXPECT_TRUE(w.Find("PizzaSecond/animTortilla").IsActiveSelf());
    EXPECT_FALSE(w.Find("PizzaSecond/doughNotReady").IsActiveSelf());
}

TEST(Rolling, FlatteningHaltsAtStartAndRunsOnlyWhileThePinIsHeld) {
    RollingWorld w;
    w.ToTheHold();
    ASSERT_TRUE(w.Pin().IsEnabled());
    EXPECT_EQ(w.Tortilla().TimeScale(), 0);
    double halted = w.Tortilla().Animation().Current()->trackTime;
    w.Wait(1.0f);
    // Exact equality is meant: at time scale 0 the track must not advance at all.
    EXPECT_EQ(w.Tortilla().Animation().Current()->trackTime, halted);

    // A press that begins beside the pin and slides onto it does not roll.
    w.Down(w.ScreenOf("PizzaSecond/rollingPinSkeleton") + engine::Vec2{0, 250});
    w.MoveTo("PizzaSecond/rollingPinSkeleton", 0.3f);
    w.Wait(0.5f);
    EXPECT_EQ(w.Tortilla().TimeScale(), 0);
    w.Up();

    w.Down("PizzaSecond/rollingPinSkeleton");
    // Holding plays the flattening at half speed; letting go puts it back to 0.
    EXPECT_EQ(w.Tortilla().TimeScale(), 0.5f);
    w.Wait(0.5f);
    w.Up();
    EXPECT_EQ(w.Tortilla().TimeScale(), 0);

    w.Down("PizzaSecond/rollingPinSkeleton");
    w.Wait(0.3f);
    w.MoveTo(w.finger + engine::Vec2{0, 400}, 0.1f);  // slides off the pin
    EXPECT_EQ(w.Tortilla().TimeScale(), 0);
    w.Up();
    // The holds add up to less than a second at half speed, too little to reach "finish", so the
    // second event must not have been sent.
    EXPECT_EQ(w.analytics->Count("use.rolling.pin.2"), 0);
}

TEST(Rolling, AfterFinishLettingGoNoLongerStopsAndTheSauceStepOpens) {
    RollingWorld w;
    w.ToTheHold();
    w.Down("PizzaSecond/rollingPinSkeleton");
    // The pin's image is switched off at "finish", which ends the loop. The frame limit keeps a
    // broken animation from hanging the test, and the ASSERT below tells the two exits apart.
    for (int i = 0; i < 600 && w.Pin().IsEnabled(); ++i) w.Frame();
    ASSERT_FALSE(w.Pin().IsEnabled());
    EXPECT_EQ(w.Tortilla().TimeScale(), 1);
    w.Up();
    // Past "finish" the animation runs at full speed by itself, so this release must not set the
    // scale to 0 as it did during the hold.
    EXPECT_EQ(w.Tortilla().TimeScale(), 1);
    w.Wait(1.5f);
    EXPECT_EQ(w.analytics->Count("use.rolling.pin.2"), 1);
    EXPECT_EQ(w.Tortilla().Animation().Current()->Name(), w.Tortilla().animationNames[2]);
    EXPECT_TRUE(w.Find("PizzaThird").IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
}

TEST(Rolling, HintShowsTheGestureOfTheCurrentStage) {
    RollingWorld w;
    w.Tap("PizzaSecond/btnTutorial");
    EXPECT_TRUE(w.Find("PizzaSecond/windowTutorial").IsActiveSelf());
    EXPECT_EQ(w.Clip(), "hint_dough_wood");
    w.Tap("PizzaSecond/btnTutorialClose");
    EXPECT_FALSE(w.Find("PizzaSecond/windowTutorial").IsActiveSelf());
    w.ToTheHold();
    w.Tap("PizzaSecond/btnTutorial");
    EXPECT_EQ(w.Clip(), "hint_rolling");
    // Counts both openings of the hint; closing it adds nothing.
    EXPECT_EQ(w.analytics->Count("hint.click"), 2);
    EXPECT_TRUE(w.sound->Has("button", GameSounds::BtnClick, false, 1.0f));
}

}  // namespace
}  // namespace pizzatest
