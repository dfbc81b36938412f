// Fruit and chocolate: three pours, each one pour per contact however the bowl is wiggled over
// the container, the cherry and the orange squeezed in with downward swipes while the bowl
// waits, and the grater that counts fast upward strokes only and opens the stirring once.
#include <gtest/gtest.h>

#include "IcecreamWorld.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowController.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowView.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace icecreamtest {
namespace {

using MiniGames::Ui::MiniGames::Icecream::IcecreamSecondWindowController;
using MiniGames::Ui::MiniGames::Icecream::IcecreamSecondWindowView;
using Strings = std::vector<std::string>;

struct FruitWorld : IcecreamWorld {
    FruitWorld() { Open("IcecreamSecond"); }
    IcecreamSecondWindowView& View() { return Get<IcecreamSecondWindowView>("IcecreamSecond"); }
    engine::Vec2 Bowl() { return Find("IcecreamSecond/bowlSkeleton").anchoredPosition; }
    engine::Vec2 BowlHome() { return Find("IcecreamSecond/pointStartBowl").anchoredPosition; }
    float GraterX() { return Find("IcecreamSecond/scrollbarChocolate").anchoredPosition.x; }
    void HoldGrater() {
        Down("IcecreamSecond/scrollbarChocolate");
        MoveBy({0, -12});
    }
};

TEST(FruitAndChocolate, ThreePoursTwoFruitsAndTheChocolateInOrder) {
    FruitWorld w;
    w.FruitAndChocolate();
    EXPECT_EQ(w.Steps(), (Strings{"add.mixture.1", "put.cherry.in.mixture.1", "put.cherry.in.mixture.2", "add.mixture.2",
                                  "put.orange.in.mixture.1", "put.orange.in.mixture.2", "add.mixture.3", "add.chocolate"}));
    EXPECT_TRUE(w.Find("IcecreamThird").IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
    EXPECT_EQ(w.View().countAnim, 6);
    EXPECT_EQ(w.View().countContainerAnim, 3);
    EXPECT_EQ(w.View().countTutorial, 5);
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::DoughPour, false, 1.0f));
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::DoughPour1, false, 1.0f)) << "the cherry's squeeze";
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::PutDough, false, 1.0f)) << "the orange's squeeze";
}

// A bowl that touches the container again and again during one pour pours once; the counters
// and the animation entries move by one pour, and the collider is off until the fruit is done.
TEST(FruitAndChocolate, WigglingOverTheContainerPoursOnce) {
    FruitWorld w;
    w.Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/Container");
    for (int i = 0; i < 6; ++i) {
        w.MoveBy({0, 400});
        w.MoveTo("IcecreamSecond/Container", 0.1f);
    }
    w.Up();
    w.Wait(3.0f);
    EXPECT_EQ(w.Count("add.mixture.1"), 1);
    EXPECT_EQ(w.Count("add.mixture.2"), 0);
    EXPECT_EQ(w.View().countAnim, 2);
    EXPECT_EQ(w.View().countContainerAnim, 1);
    EXPECT_FALSE(w.Get<engine::Collider2D>("IcecreamSecond/bowlSkeleton").IsEnabled());
    EXPECT_EQ(w.Get<engine::SkeletonGraphic>("IcecreamSecond/bowlSkeleton").Animation().Current()->animation->name,
              "rest1");
}

// While the cherry waits the bowl is home and does not follow the finger; once the cherry is
// in, it pours the second time.
TEST(FruitAndChocolate, TheBowlWaitsForTheFruitBroughtIn) {
    FruitWorld w;
    w.PourBowl();
    engine::Vec2 home = w.BowlHome();
    EXPECT_NEAR(w.Bowl().x, home.x, 1);
    EXPECT_NEAR(w.Bowl().y, home.y, 1);
    w.Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/Container");
    w.Up();
    w.Wait(3.0f);
    EXPECT_NEAR(w.Bowl().x, home.x, 1) << "the bowl followed the finger while the cherry waited";
    EXPECT_EQ(w.Count("add.mixture.2"), 0);
    w.SqueezeFruit("cherrySkeleton");
    EXPECT_EQ(w.View().countAnim, 2) << "the container coming back past the bowl poured it";
    EXPECT_EQ(w.View().countTutorial, 2);
    EXPECT_TRUE(w.Get<engine::Collider2D>("IcecreamSecond/bowlSkeleton").IsEnabled());
    w.PourBowl();
    EXPECT_EQ(w.Count("add.mixture.2"), 1);
}

// After the third pour the bowl stays put, however it is touched: nothing reads past the lists.
TEST(FruitAndChocolate, AfterTheThirdPourTheBowlIsDone) {
    FruitWorld w;
    w.PourBowl();
    w.SqueezeFruit("cherrySkeleton");
    w.PourBowl();
    w.SqueezeFruit("orangeSkeleton");
    w.PourBowl();
    for (int i = 0; i < 3; ++i) {
        w.Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/Container");
        w.Up();
        w.Wait(2.0f);
    }
    EXPECT_EQ(w.View().countAnim, 6);
    EXPECT_EQ(w.View().countContainerAnim, 3);
    EXPECT_EQ(w.Count("add.mixture.3"), 1);
    EXPECT_LT(w.View().countAnim, int(w.View().BowlAnimations().size()));
}

TEST(FruitAndChocolate, ABowlLetGoAwayFromTheContainerFliesHomeAndCanBeTakenAgain) {
    FruitWorld w;
    engine::Vec2 home = w.BowlHome();
    w.Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/pointStartBowl");
    w.MoveBy({0, 300});
    w.Up();
    EXPECT_FALSE(w.View().BowlSkeleton()->raycastTarget);
    w.Wait(0.7f);
    EXPECT_NEAR(w.Bowl().x, home.x, 1);
    EXPECT_NEAR(w.Bowl().y, home.y, 1);
    EXPECT_TRUE(w.View().BowlSkeleton()->raycastTarget);
    EXPECT_TRUE(w.Steps().empty());
    w.PourBowl();
    EXPECT_EQ(w.Count("add.mixture.1"), 1);
}

// Only a downward move fast enough over the fruit squeezes it; each squeeze is reported.
TEST(FruitAndChocolate, OnlyFastDownwardSwipesSqueezeTheFruit) {
    FruitWorld w;
    w.PourBowl();
    struct Move {
        engine::Vec2 by;
        int frames;
    } idle[] = {{{0, 120}, 3}, {{120, 0}, 3}, {{0, -60}, 6}};
    for (const Move& m : idle) {
        w.Down("IcecreamSecond/cherrySkeleton");
        w.MoveTo(w.finger + m.by, float(m.frames) * IcecreamWorld::kFrame);
        w.Up();
        w.Wait(1.3f);
        EXPECT_EQ(w.Count("put.cherry.in.mixture.1"), 0) << m.by.x << "," << m.by.y;
    }
    w.SqueezeFruit("cherrySkeleton");
    EXPECT_EQ(w.Count("put.cherry.in.mixture.1"), 1);
    EXPECT_EQ(w.Count("put.cherry.in.mixture.2"), 1);
    EXPECT_FALSE(w.Find("IcecreamSecond/cherry").IsActiveSelf());
}

TEST(FruitAndChocolate, OnlyFastUpwardStrokesMoveTheGrater) {
    FruitWorld w;
    w.PourBowl();
    w.SqueezeFruit("cherrySkeleton");
    w.PourBowl();
    w.SqueezeFruit("orangeSkeleton");
    w.PourBowl();
    w.HoldGrater();
    float x = w.GraterX();
    struct Stroke {
        engine::Vec2 delta;
        float moves;
    } strokes[] = {{{0, 40}, 2}, {{0, 11}, 2}, {{0, 9}, 0}, {{0, -40}, 0}, {{40, 0}, 0}};
    for (auto& s : strokes) {
        w.MoveBy(s.delta);
        EXPECT_FLOAT_EQ(w.GraterX(), x + s.moves) << s.delta.x << "," << s.delta.y;
        x = w.GraterX();
    }
}

TEST(FruitAndChocolate, ThreeHundredAndEightyUnitsOfGratingOpenTheStirringOnce) {
    FruitWorld w;
    w.PourBowl();
    w.SqueezeFruit("cherrySkeleton");
    w.PourBowl();
    w.SqueezeFruit("orangeSkeleton");
    w.PourBowl();
    w.HoldGrater();
    w.Strokes(16, 188);  // two strokes of the next-to-last pair already moved it
    EXPECT_EQ(w.Count("add.chocolate"), 0);
    EXPECT_LT(w.GraterX(), IcecreamSecondWindowController::kGraterTravel);
    w.Strokes(16, 60);  // on past the end while the finger stays down
    w.Up();
    w.Wait(1.0f);
    EXPECT_EQ(w.Count("add.chocolate"), 1);
    EXPECT_TRUE(w.View().isChocolateEnd);
    EXPECT_TRUE(w.Find("IcecreamThird").IsActiveSelf());
    EXPECT_NEAR(w.Find("IcecreamSecond/eraser").anchoredPosition.y, IcecreamSecondWindowController::kGraterExitY, 1);
}

TEST(FruitAndChocolate, TheHintFollowsTheStage) {
    struct Case {
        int stage;
        const char* trigger;
    } cases[] = {{0, "IsBowl"}, {1, "IsBerry"}, {2, "IsBowl"}, {3, "IsOrange"}, {4, "IsBowl"}, {5, "IsChocolate"}, {6, "IsBowl"}};
    for (auto& c : cases) EXPECT_STREQ(IcecreamSecondWindowController::HintTrigger(c.stage), c.trigger) << c.stage;
    FruitWorld w;
    w.Tap("IcecreamSecond/btnTutorial");
    EXPECT_EQ(w.Get<engine::Animator>("IcecreamSecond/animator").CurrentClip(), "hint_bowl");
    w.Tap("IcecreamSecond/btnTutorialClose");
    EXPECT_FALSE(w.Find("IcecreamSecond/windowTutorial").IsActiveSelf());
    w.PourBowl();
    w.Tap("IcecreamSecond/btnTutorial");
    EXPECT_EQ(w.Get<engine::Animator>("IcecreamSecond/animator").CurrentClip(), "hint_berry");
    EXPECT_EQ(w.Count("hint.click"), 2);
}

}  // namespace
}  // namespace icecreamtest
