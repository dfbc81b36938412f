// The form and the scoops: each form button picks its form and its name, the other forms leave
// and no second pick counts; then three scoops, one from each tub, fill the chosen form from the
// bottom up. An empty spoon let go anywhere but in a tub goes home (also after crossing a tub on
// its way to the form); a loaded one let go away from the form goes home still loaded.
#include <gtest/gtest.h>

#include "IcecreamWorld.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "MiniGames/Systems/Impls/SelectCapSystem.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFive/IcecreamFiveWindowController.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowController.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowView.h"
#include "engine/animation/Animator.h"
#include "engine/di/SceneContexts.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace icecreamtest {
namespace {

using MiniGames::Ui::MiniGames::Icecream::IcecreamFiveWindowController;
using MiniGames::Ui::MiniGames::Icecream::IcecreamSixWindowView;
using Strings = std::vector<std::string>;

// Resolved from the current scene on each call, so a test that builds a new world in a loop gets
// that world's own system. It needs a live world.
std::shared_ptr<MiniGames::Systems::ISelectCapSystem> CapSystem() {
    return engine::di::SceneContexts::CurrentScene()->GetContainer().Resolve<MiniGames::Systems::ISelectCapSystem>();
}

TEST(FormChoice, EveryFormButtonPicksItsFormAndName) {
    // The order is the form's index: button 2 must store 2 and report choose.form.carton.
    const char* names[] = {"simple.cone", "big.cone", "carton", "glass"};
    for (int form = 0; form < 4; ++form) {
        SCOPED_TRACE(form);
        IcecreamWorld w;
        w.Open("IcecreamFive");
        w.Tap("IcecreamFive/btnCaps" + std::to_string(form));
        EXPECT_EQ(CapSystem()->CountCap().Value(), form);
        EXPECT_EQ(w.Steps(), Strings{std::string("choose.form.") + names[form]});
        EXPECT_EQ(IcecreamFiveWindowController::FormName(form), names[form]);
        // One pick disables all four buttons at once, the picked one included, which is what makes
        // later taps count for nothing.
        for (int b = 0; b < 4; ++b)
            EXPECT_FALSE(w.Get<engine::Button>("IcecreamFive/btnCaps" + std::to_string(b)).interactable) << b;
        // Together with the next wait this brackets the change: the scooping window is still
        // hidden after 0.9 seconds and open after 1.2.
        w.Wait(0.9f);
        EXPECT_FALSE(w.Find("IcecreamSix").IsActiveSelf()) << "the forms take a second to leave";
        w.Wait(0.3f);
        ASSERT_TRUE(w.Find("IcecreamSix").IsActiveSelf());
        // The new step is active, yet the top window has not changed, so steps are shown inside
        // the general scene and not opened over it.
        EXPECT_EQ(w.Top(), "GeneralScene");
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(w.Find("IcecreamSix/formPoint").Child(size_t(g))->IsActiveSelf(), g == form) << g;
        // The forms leave to both sides: the left ones end at -2000 and the right ones at 2000.
        EXPECT_NEAR(w.Find("IcecreamFive/leftCaps0").anchoredPosition.x, -2000, 1);
        EXPECT_NEAR(w.Find("IcecreamFive/rightCaps1").anchoredPosition.x, 2000, 1);
    }
}

// Taps the picked button again and then another one. Neither may report a step or change the
// stored form, even after the forms have gone.
TEST(FormChoice, ASecondPickWhileTheFormsLeaveCountsForNothing) {
    IcecreamWorld w;
    w.Open("IcecreamFive");
    w.Tap("IcecreamFive/btnCaps2");
    w.Tap("IcecreamFive/btnCaps2");
    w.Tap("IcecreamFive/btnCaps3");
    w.Wait(1.5f);
    EXPECT_EQ(w.Steps(), Strings{"choose.form.carton"});
    EXPECT_EQ(CapSystem()->CountCap().Value(), 2);
}

// Uses the system on its own, without a world. -1 and 4 are the values just outside the range 0 to
// 3, and a refused value does not stop a valid pick afterwards.
TEST(FormChoice, NoFormOutsideTheFour) {
    MiniGames::Systems::SelectCapSystem caps;
    for (int bad : {-1, 4, 100}) EXPECT_THROW(caps.SelectCap(bad), std::out_of_range) << bad;
    caps.SelectCap(3);
    EXPECT_EQ(caps.CountCap().Value(), 3);
    EXPECT_THROW(IcecreamFiveWindowController::FormName(4), std::out_of_range);
}

// Opens the scooping window with the form already picked in the cap system, so the form buttons
// are not needed. The form is 0 unless a test asks for another.
struct ScoopWorld : IcecreamWorld {
    explicit ScoopWorld(int form = 0) {
        CapSystem()->SelectCap(form);
        Open("IcecreamSix");
    }
    IcecreamSixWindowView& View() { return Get<IcecreamSixWindowView>("IcecreamSix"); }
    engine::Vec2 Spoon() { return Find("IcecreamSix/spoon").WorldPosition(); }
    engine::Vec2 SpoonHome() { return Find("IcecreamSix/pointStartSpoon").WorldPosition(); }
    // The spoon has one ball image per flavour, with the same index as the tub, and the active one
    // shows what it carries.
    bool Loaded(int flavour) { return View().SpoonBall(flavour)->GetNode().IsActiveSelf(); }
    // Being in place is not enough: a spoon that came home but still ignored touches would be
    // stuck, so its raycast target is checked too.
    void ExpectHome() {
        EXPECT_NEAR(Spoon().x, SpoonHome().x, 1);
        EXPECT_NEAR(Spoon().y, SpoonHome().y, 1);
        EXPECT_TRUE(View().Spoon()->raycastTarget) << "the spoon can be taken again";
    }
};

TEST(Scoops, ThreeBallsFillTheFormFromTheBottomAndTheDecorationOpens) {
    for (int form = 0; form < 4; ++form) {
        SCOPED_TRACE(form);
        ScoopWorld w(form);
        for (int tub = 0; tub < 3; ++tub) {
            w.Scoop(tub);
            EXPECT_TRUE(w.Loaded(tub));
            w.PutOnForm(form);
            EXPECT_FALSE(w.Loaded(tub));
            // Places are filled from the highest index down: the first scoop goes to place 2, the
            // second to 1 and the third to 0. The place takes over the sprite of the ball on the
            // spoon, so the flavour follows the tub.
            engine::Image* place = w.View().BallPlace(form, 2 - tub);
            EXPECT_TRUE(place->GetNode().IsActiveSelf());
            EXPECT_EQ(place->sprite, w.View().SpoonBall(tub)->sprite);
        }
        EXPECT_EQ(w.Steps(), (Strings{"make.ball.1", "put.ball.1", "make.ball.2", "put.ball.2", "make.ball.3", "put.ball.3"}));
        w.Wait(0.6f);
        EXPECT_TRUE(w.Find("IcecreamSeven").IsActiveSelf());
        EXPECT_EQ(w.Top(), "GeneralScene");
    }
}

// The fault the scooping had: a spoon that crossed a tub kept "can scoop" and, let go on the
// form empty, was stuck there or scooped vanilla again. It goes home, and nothing is scooped.
TEST(Scoops, AnEmptySpoonThatCrossedATubAndIsLetGoOnTheFormGoesHome) {
    ScoopWorld w;
    // Carry leaves the finger down, so the spoon only passes over tub 2 here and is let go later,
    // on the form.
    w.Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton2");
    w.MoveTo("IcecreamSix/glass0/GlassBack", 0.4f);
    w.Up();
    w.Wait(0.7f);
    w.ExpectHome();
    EXPECT_TRUE(w.Steps().empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.Loaded(i));
    w.Scoop(1);
    EXPECT_TRUE(w.Loaded(1)) << "and it still scoops afterwards";
}

TEST(Scoops, AnEmptySpoonLetGoOnTheFormOrNowhereGoesHome) {
    ScoopWorld w;
    // Both places use the same world, so the second round also shows that a spoon that flew home
    // can be picked up again.
    for (const char* where : {"IcecreamSix/glass0/GlassBack", "IcecreamSix/pointsSpoon1"}) {
        SCOPED_TRACE(where);
        w.Carry("IcecreamSix/spoon", where);
        w.MoveBy({0, 300});  // away from the tubs' tops
        w.MoveTo(where, 0.2f);
        w.Up();
        w.Wait(0.7f);
        w.ExpectHome();
    }
    EXPECT_TRUE(w.Steps().empty());
}

TEST(Scoops, ALoadedSpoonLetGoAwayFliesHomeLoadedAndPlacesTheBallLater) {
    ScoopWorld w;
    w.Scoop(0);
    w.Carry("IcecreamSix/spoon", "IcecreamSix/pointStartSpoon");
    w.MoveBy({200, 200});
    w.Up();
    w.Wait(0.7f);
    w.ExpectHome();
    EXPECT_TRUE(w.Loaded(0));
    // The ball is still on the spoon and counts only once it is on the form.
    EXPECT_EQ(w.View().countBall, 0);
    // Over another tub a loaded spoon scoops nothing.
    w.Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton1");
    w.Up();
    // Long enough for a scoop to finish if one had wrongly begun, so the checks below do not pass
    // merely by being early.
    w.Wait(1.5f);
    EXPECT_TRUE(w.Loaded(0));
    EXPECT_FALSE(w.Loaded(1));
    EXPECT_EQ(w.Count("make.ball.2"), 0);
    w.PutOnForm(0);
    EXPECT_EQ(w.Steps(), (Strings{"make.ball.1", "put.ball.1"}));
}

TEST(Scoops, ATubThatGaveItsBallNoLongerReacts) {
    ScoopWorld w;
    w.Scoop(1);
    w.PutOnForm(0);
    // Once its ball is on the form the tub's collider is off and the tub slides down, so the spoon
    // carried to its old place finds nothing to scoop and flies home.
    EXPECT_FALSE(w.View().ContainerZone(1)->GetComponent<engine::Collider2D>()->IsEnabled());
    EXPECT_NEAR(w.Find("IcecreamSix/containersSkeleton1").anchoredPosition.y, -1260, 1) << "it slid away";
    w.Carry("IcecreamSix/spoon", "IcecreamSix/pointsSpoon1");
    w.Up();
    w.Wait(1.5f);
    w.ExpectHome();
    // Steps are numbered by the order of scoops and not by tub: the ball from tub 1 was
    // make.ball.1, so a second scoop would show up as make.ball.2.
    EXPECT_EQ(w.Count("make.ball.2"), 0);
}

TEST(Scoops, TheSpoonIsOutOfTheFingerWhileItScoops) {
    ScoopWorld w;
    w.Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton0");
    w.Up();
    w.Wait(0.2f);
    // Taken 0.2 seconds into the scoop. A second drag then starts on the tub and ends on the form,
    // and the spoon may drift by up to 30 from its own scooping motion but must not go along with
    // the finger.
    engine::Vec2 at = w.Spoon();
    w.Carry("IcecreamSix/containersSkeleton0", "IcecreamSix/glass0/GlassBack");
    w.Up();
    EXPECT_NEAR(w.Spoon().x, at.x, 30) << "a scooping spoon followed the finger";
    // Lets the scoop run to its end: the drag neither broke it off nor started another, and no
    // ball was put on the form.
    w.Wait(1.6f);
    EXPECT_EQ(w.Steps(), Strings{"make.ball.1"});
}

TEST(Scoops, TheHintShowsAnEmptyThenALoadedSpoon) {
    ScoopWorld w;
    w.Tap("IcecreamSix/btnTutorial");
    EXPECT_EQ(w.Get<engine::Animator>("IcecreamSix/animator").CurrentClip(), "hint_spoon_empty");
    w.Tap("IcecreamSix/btnTutorialClose");
    w.Scoop(2);
    w.Tap("IcecreamSix/btnTutorial");
    // The hint is chosen by what the spoon carries when it is opened: empty the first time, loaded
    // after the scoop from tub 2.
    EXPECT_EQ(w.Get<engine::Animator>("IcecreamSix/animator").CurrentClip(), "hint_spoon_full");
    w.Tap("IcecreamSix/btnTutorialClose");
    EXPECT_EQ(w.Count("hint.click"), 2);
}

}  // namespace
}  // namespace icecreamtest
