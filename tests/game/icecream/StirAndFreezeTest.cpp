// Stirring three mixtures and shutting the freezer: the stirring runs only while the spoon is
// moved, the spoon keeps to the circle, each mixture is reported and the freezer opens after the
// third; the door reacts until it is shut, then the frost comes and the forms open once.
#include <cmath>

#include <gtest/gtest.h>

#include "IcecreamWorld.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowView.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamThird/IcecreamThirdWindowView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace icecreamtest {
namespace {

using MiniGames::Ui::MiniGames::Icecream::IcecreamFourthWindowView;
using MiniGames::Ui::MiniGames::Icecream::IcecreamThirdWindowView;
using Strings = std::vector<std::string>;

// Drives a finger through the stirring and freezer steps and reads the outcome from the views, the
// scene nodes, the recorded sounds and the step events. StirWorld and FreezerWorld open their
// window in the constructor, after the base has cleared its records, so each test starts at its
// own step. Stirring speed is read as the time scale of the container's skeleton, and frost as the
// alpha of the cold image. Both steps run on animation time, so the checks depend on the waits
// before them.
struct StirWorld : IcecreamWorld {
    StirWorld() { Open("IcecreamThird"); }
    IcecreamThirdWindowView& View() { return Get<IcecreamThirdWindowView>("IcecreamThird"); }
    float Speed() { return View().ContainerSkeleton()->TimeScale(); }
    // Waits at most 300 frames for the spoon to show, then presses it. The finger is left down, so
    // the caller can move at once and has to call Up itself.
    void HoldSpoon() {
        for (int i = 0; i < 300 && !Find("IcecreamThird/spoon").IsActiveSelf(); ++i) Frame();
        Down("IcecreamThird/spoon");
    }
};

TEST(Stirring, ThreeMixturesEachReportedThenTheFreezer) {
    StirWorld w;
    std::vector<std::string> skins;
    for (int m = 0; m < 3; ++m) {
        // Read before stirring, because by the end of this pass the container may already wear the
        // next mixture's skin.
        skins.push_back(w.View().ContainerSkeleton()->GetSkeleton()->SkinNames().back());
        w.StirOnce();
        // StirOnce returns when the spoon is taken back; the mixture still needs this time to
        // finish and be reported.
        w.Wait(1.6f);
    }
    EXPECT_EQ(skins, IcecreamThirdWindowView::NameSkins());
    EXPECT_EQ(w.Steps(), (Strings{"spoon.mix.1", "spoon.mix.2", "spoon.mix.3"}));
    EXPECT_EQ(w.View().skinCount, 3);
    EXPECT_TRUE(w.Find("IcecreamFourth").IsActiveSelf());
    EXPECT_FALSE(w.Find("IcecreamThird").IsActiveSelf());
    EXPECT_TRUE(w.sound->Has("effect", GameSounds::MixSpoon, false, 1.0f));
}

TEST(Stirring, TheStirringWaitsAtStartAndRunsOnlyWhileTheSpoonMoves) {
    StirWorld w;
    w.Wait(0.6f);
    ASSERT_TRUE(w.Find("IcecreamThird/spoon").IsActiveSelf()) << "the spoon shows at \"start\"";
    EXPECT_EQ(w.Speed(), 0);
    // With a time scale of 0 the track must not advance at all, hence the exact comparison after a
    // full second.
    double t = w.View().ContainerSkeleton()->Animation().Current()->trackTime;
    w.Wait(1.0f);
    EXPECT_DOUBLE_EQ(w.View().ContainerSkeleton()->Animation().Current()->trackTime, t) << "nobody stirs";
    w.HoldSpoon();
    w.MoveBy({40, 0});
    EXPECT_EQ(w.Speed(), 1);
    w.MoveBy({-40, 10});
    w.Up();
    EXPECT_EQ(w.Speed(), 0) << "letting go stops the stirring";
    // A stir broken off early reports no mixture.
    EXPECT_TRUE(w.Steps().empty());
}

TEST(Stirring, TheSpoonKeepsToTheCircle) {
    StirWorld w;
    w.HoldSpoon();
    engine::Vec2 centre = w.ScreenOf("IcecreamThird/circleBG");
    // Points near the centre only have to stay within length 1, while those far outside must be
    // cut back to exactly the edge.
    struct Case {
        engine::Vec2 at;  // screen pixels from the circle's centre
        bool onEdge;
    } cases[] = {{{0, 0}, false}, {{60, 10}, false}, {{900, 0}, true}, {{-900, 400}, true}, {{0, -600}, true}};
    for (auto& c : cases) {
        w.MoveTo(centre + c.at, IcecreamWorld::kFrame);
        engine::Vec2 v = w.View().inputVector;
        float length = std::sqrt(v.x * v.x + v.y * v.y);
        // The small excess over 1 leaves room for float rounding.
        EXPECT_LE(length, 1.0001f) << c.at.x << "," << c.at.y;
        if (c.onEdge) {
            EXPECT_NEAR(length, 1, 1e-4f) << c.at.x << "," << c.at.y;
        }
        engine::Rect rect = w.Find("IcecreamThird/circleBG").LocalRect();
        engine::Vec2 spoon = w.Find("IcecreamThird/spoon").anchoredPosition;
        // inputVector counts in halves of the circle's rect, so (1, 0) puts the spoon at x = w /
        // 2. Width and height scale separately, which makes the edge an ellipse when they differ.
        EXPECT_NEAR(spoon.x, v.x * rect.w / 2, 0.01f);
        EXPECT_NEAR(spoon.y, v.y * rect.h / 2, 0.01f);
    }
}

// At "resetpos" the spoon is taken back: the finger no longer moves it, and the mixture
// finishes on its own.
TEST(Stirring, TheSpoonTakenBackIgnoresTheFinger) {
    StirWorld w;
    // The finger is still down when the spoon goes inactive, as StirOnce lifts it only afterwards.
    w.StirOnce();
    EXPECT_FALSE(w.Find("IcecreamThird/spoon").IsActiveSelf());
    w.Wait(1.6f);
    EXPECT_EQ(w.Steps(), Strings{"spoon.mix.1"});
    EXPECT_FALSE(w.View().isDragSpoon);
}

struct FreezerWorld : IcecreamWorld {
    FreezerWorld() { Open("IcecreamFourth"); }
    IcecreamFourthWindowView& View() { return Get<IcecreamFourthWindowView>("IcecreamFourth"); }
    engine::Slider& Door() { return *View().DoorSlider(); }
    float Frost() { return View().Cold()->color.a; }
};

TEST(Freezer, ADoorPushedHalfWayDoesNothing) {
    FreezerWorld w;
    w.Down("IcecreamFourth/door");
    w.MoveBy({-14, 0});
    w.MoveTo(w.finger + engine::Vec2{-300, 0}, 0.3f);
    w.Up();
    w.Wait(1.0f);
    EXPECT_GT(w.Door().value, 0.1f);
    EXPECT_LT(w.Door().value, 1);
    // Only the value 1 counts as shut; below it the door stays draggable and neither event nor
    // frost starts.
    EXPECT_TRUE(w.Door().interactable);
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_EQ(w.Frost(), 0);
}

TEST(Freezer, AShutDoorStopsReactingTheFrostComesAndTheFormsOpenOnce) {
    FreezerWorld w;
    // The drag aims 1100 pixels to the left, well past the half-way push above, and the value must
    // end at exactly 1.
    w.ShutDoor();
    EXPECT_FLOAT_EQ(w.Door().value, 1);
    EXPECT_FALSE(w.Door().interactable);
    EXPECT_EQ(w.Steps(), Strings{"close.door.freezer"});
    // The door does not slide back open.
    w.Down("IcecreamFourth/door");
    w.MoveBy({14, 0});
    w.MoveTo(w.finger + engine::Vec2{600, 0}, 0.3f);
    w.Up();
    EXPECT_FLOAT_EQ(w.Door().value, 1);
    w.Wait(1.5f);
    EXPECT_GT(w.Frost(), 0.1f);
    // At an even pace 1.5 of 4 seconds gives 0.5 * 1.5 / 4, about 0.19, and the 0.3 s drag before
    // it adds a little.
    EXPECT_LT(w.Frost(), 0.4f) << "the frost creeps in over four seconds";
    EXPECT_FALSE(w.Find("IcecreamFive").IsActiveSelf());
    // Together with the 1.5 s above this passes the four seconds, so the frost is at its full 0.5.
    w.Wait(2.6f);
    EXPECT_NEAR(w.Frost(), 0.5f, 1e-3f);
    EXPECT_TRUE(w.Find("IcecreamFive").IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
    // Setting the value from code gets round the disabled dragging and brings the door to 1 a
    // second time. The wait outlasts another whole frost, and still only one closing may be
    // reported.
    w.Door().SetValue(0.5f);
    w.Door().SetValue(1);
    w.Wait(4.5f);
    EXPECT_EQ(w.Count("close.door.freezer"), 1);
}

TEST(Freezer, HintShowsTheDoorAndIsReported) {
    FreezerWorld w;
    w.Tap("IcecreamFourth/btnTutorial");
    EXPECT_TRUE(w.Find("IcecreamFourth/windowTutorial").IsActiveSelf());
    EXPECT_TRUE(w.sound->Has("button", GameSounds::BtnClick, false, 1.0f));
    w.Tap("IcecreamFourth/btnTutorialClose");
    EXPECT_FALSE(w.Find("IcecreamFourth/windowTutorial").IsActiveSelf());
    // Opening and closing the hint together leave a single event.
    EXPECT_EQ(w.Steps(), Strings{"hint.click"});
}

}  // namespace
}  // namespace icecreamtest
