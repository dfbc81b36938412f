// What the pizza, cake and ice-cream mixing steps do differently from the hot dog's: their own
// stage order and masks, the pizza's two jugs and three flour scoops, the yeast and vanilla
// shakers that tilt while held, the cake's milk and slower egg fade, the ice cream's shakers that
// go inert once home.
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "MixingGames.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mixingtest {
namespace {

// Reads the tilt as a wrapped angle, so a shaker swaying slightly to either side of upright can be
// compared with 0 directly.
template <class W>
float Tilt(const W& w, const std::string& name) {
    return engine::WrapAngle(w.Element(name).localEulerAngles.z);
}

// ---- pizza ---------------------------------------------------------------------------------

struct PizzaWorld : PizzaStepWorld {
    // Carry leaves the finger down, so the jug is held over the bowl for 3.5 seconds, long enough
    // for a whole pour. The wait after the release covers the trip home; without it the next stage
    // would start while the jug is still moving.
    void Pour(const std::string& jug) {
        Carry(jug, "Bowl");
        Wait(3.5f);
        Up();
        Wait(0.6f);
    }
    void DoOil() { Pour("oilAnim"); }
    void DoWater() { Pour("waterAnim"); }
    // The first scoop: the spoon is carried to the flour and stays under the finger.
    void FirstScoop() {
        Carry("spoonAnim", "Flour");
        Wait(1.8f);
    }
    // Needs the spoon still under the finger from FirstScoop or NextScoop, because it moves the
    // finger without pressing again.
    void PourScoop() {
        MoveTo("Bowl", 0.4f);
        Wait(1.5f);
    }
    // The way back to the flour also takes the spoon out of the bowl, and that exit is what allows
    // another scoop after a pour.
    void NextScoop() {
        MoveTo("Flour", 0.4f);
        Wait(1.8f);
    }
    // Starts from wherever the finger is now, so it works after any move into the bowl. After the
    // third pour this exit, not the pour, ends the flour stage.
    void LeaveBowl() { MoveTo(finger + engine::Vec2{0, 400}, 0.3f); }
    // One first scoop and two more rounds make three, so the step reports take.flour.1 and
    // add.flour.1 up to take.flour.3 and add.flour.3 in a single touch.
    void DoFlour() {
        FirstScoop();
        PourScoop();
        for (int scoop = 1; scoop < 3; ++scoop) {
            NextScoop();
            PourScoop();
        }
        LeaveBowl();
        Up();
        Wait(0.8f);
    }
    // Fourteen strokes finish a shaker, while three leave the salt only partly shown. A test that
    // needs an unfinished shaker must therefore stroke by itself instead of calling this.
    void Shake(const std::string& what) {
        Carry(what, "SaltColider");
        Wait(0.3f);
        Strokes(40, 14);
        Up();
        Wait(0.6f);
    }
    void DoSalt() { Shake("saltAnim"); }
    void DoYeast() { Shake("shiver"); }
};

// Plays the whole game in one world, so each row depends on the rows before it. The reports are
// compared as one growing list, which catches an event that comes early, twice or out of order as
// well as a missing one.
TEST(PizzaFirstStages, EachStageUnmasksTheNextAndReportsItself) {
    struct Stage {
        const char* name;
        std::function<void(PizzaWorld&)> play;
        // The counter's value once the stage is over. Flour raises it by two, from 2 to 4: to 3
        // during the scoops and to 4 when the spoon leaves the bowl for the last time. Stirring
        // leaves it at 6.
        int countTutorial;
        const char* unmasked;  // "" = no mask lifts
        std::vector<std::string> events;
    };
    const Stage stages[] = {
        {"oil", &PizzaWorld::DoOil, 1, "maskWater0", {"use.oil"}},
        {"water", &PizzaWorld::DoWater, 2, "maskSpoonOrFlour1", {"use.water"}},
        {"flour",
         &PizzaWorld::DoFlour,
         4,
         "maskSalt0",
         {"take.flour.1", "add.flour.1", "take.flour.2", "add.flour.2", "take.flour.3", "add.flour.3"}},
        {"salt", &PizzaWorld::DoSalt, 5, "maskShiver0", {"use.salt"}},
        {"yeast", &PizzaWorld::DoYeast, 6, "", {"use.yeast"}},
        {"stirring", [](PizzaWorld& w) { StirToTheEnd(w); }, 6, "", {"spoon.mix"}},
    };
    PizzaWorld w;
    EXPECT_EQ(w.opened, (std::vector<std::string>{PizzaStep::kWindow, "MiniGames::Ui::Windows::GeneralSceneWindow"}));
    ASSERT_EQ(w.sounds->calls.size(), 1u);
    EXPECT_EQ(w.sounds->calls[0].clip, GameSounds::GamePlayMusicFirst);
    EXPECT_EQ(w.sounds->calls[0].volume, 1.0f);
    std::vector<std::string> expected;
    for (const auto& s : stages) {
        SCOPED_TRACE(s.name);
        // Checked before the stage is played; otherwise a mask that was never there would pass the
        // check after it.
        if (*s.unmasked) {
            EXPECT_TRUE(w.Element(s.unmasked).IsActiveSelf()) << "masked until its turn";
        }
        s.play(w);
        expected.insert(expected.end(), s.events.begin(), s.events.end());
        EXPECT_EQ(w.analytics->actions, expected);
        EXPECT_EQ(w.view->state.countTutorial, s.countTutorial);
        if (*s.unmasked) {
            EXPECT_FALSE(w.Element(s.unmasked).IsActiveSelf());
        }
    }
    // Two windows were opened at the start and two more follow the stirring, so the next step's
    // window sits at index 2.
    ASSERT_EQ(w.opened.size(), 4u);
    EXPECT_EQ(w.opened[2], PizzaStep::kNext);
    EXPECT_EQ(w.opened[3], "MiniGames::Ui::Windows::GeneralSceneWindow");
}

// Both jugs share one animation list, while the bowl has separate fillings: entry 1 for oil and
// entry 3 for water. Looking 1.5 seconds into the hold catches each filling while it runs, before
// the remaining 2 seconds complete the pour.
TEST(PizzaFirstJugs, OilAndWaterFillTheirOwnBowlEntriesFromOneList) {
    PizzaWorld w;
    Skeleton* bowl = w.Bowl();
    w.Carry("oilAnim", "Bowl");
    w.Wait(1.5f);
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 1)) << "the oil's filling";
    EXPECT_EQ(w.view->name, "oil");
    w.Wait(2.0f);
    w.Up();
    w.Wait(0.6f);
    const auto& list = w.view->WaterOrOilAnimations();
    EXPECT_EQ(w.AnimationOf(w.view->OilAnim()), list.at(2)) << "the empty bottle";
    EXPECT_FALSE(w.view->OilAnim()->raycastTarget);

    w.Carry("waterAnim", "Bowl");
    w.Wait(1.5f);
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 3)) << "the water's filling";
    EXPECT_EQ(w.view->name, "water");
    w.Wait(2.0f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_EQ(w.AnimationOf(w.view->WaterAnim()), list.at(2));
    EXPECT_EQ(w.analytics->actions, (std::vector<std::string>{"use.oil", "use.water"}));
}

// Releasing the jug as soon as it reaches the bowl makes the pour stop at its half mark instead of
// finishing. The stage must stay open then: no report, and the water still masked.
TEST(PizzaFirstJugs, OilStoppedAtHalfResumesItsOwnFillingBeforeTheWaterIsFree) {
    PizzaWorld w;
    Skeleton* oil = w.view->OilAnim();
    w.Carry("oilAnim", "Bowl");
    w.Up();
    w.Wait(2.5f);
    ASSERT_TRUE(w.view->state.isEventHalf) << "stopped at half";
    EXPECT_EQ(w.AnimationOf(oil), w.view->WaterOrOilAnimations().at(1)) << "back home, half full";
    EXPECT_TRUE(w.Element("maskWater0").IsActiveSelf());
    EXPECT_FALSE(Sent(w, "use.oil"));
    // Keeps the running track entry itself and not just its name, since a filling started over
    // would have the same name.
    auto filling = w.Bowl()->Animation().Current();
    ASSERT_TRUE(filling);
    EXPECT_EQ(filling->Name(), w.Entry(w.Bowl(), 1));
    float pausedAt = filling->AnimationTime();

    // The same entry with a later time proves that the filling resumed. A restart would give a new
    // entry or a time back near zero.
    w.Carry("oilAnim", "Bowl");
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.Bowl()->Animation().Current(), filling) << "the oil's filling goes on";
    EXPECT_GT(filling->AnimationTime(), pausedAt);
    w.Wait(2.0f);
    EXPECT_TRUE(Sent(w, "use.oil"));
    EXPECT_FALSE(w.Element("maskWater0").IsActiveSelf());
    EXPECT_TRUE(w.Element("maskSpoonOrFlour0").IsActiveSelf());
}

// Guards against one jug's release making the other usable again. The oil is finished but still
// travelling when the water jug is touched, so both jugs are in motion within the same short time.
TEST(PizzaFirstJugs, TheWaterJugTakenRightAfterTheOilsPourLeavesThePouredBottleInert) {
    PizzaWorld w;
    engine::Vec2 oilHome = w.Element("oilAnim").WorldPosition();
    w.Carry("oilAnim", "Bowl");
    // Goes frame by frame so that the release comes right after the report. The limit of 400
    // frames turns a pour that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 400 && !Sent(w, "use.oil"); ++i) w.Frame();
    ASSERT_TRUE(Sent(w, "use.oil"));
    w.Up();
    // While the bottle is still on its way home, the water jug is picked up and let go.
    w.Wait(0.2f);
    w.Down("waterAnim");
    w.MoveBy({0, 12});
    w.Up();
    w.Wait(0.6f);
    EXPECT_FALSE(w.view->OilAnim()->raycastTarget) << "the poured bottle stays inert";
    // Tries a full second pour with the empty bottle, pressing at its position on the screen. The
    // bottle must not move, and the count of one shows that nothing was reported again.
    w.Down(w.ScreenOf(w.Element("oilAnim")));
    w.MoveBy({0, 12});
    w.MoveTo("Bowl", 0.4f);
    w.Wait(3.5f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_NEAR(w.Element("oilAnim").WorldPosition().x, oilHome.x, 1);
    EXPECT_NEAR(w.Element("oilAnim").WorldPosition().y, oilHome.y, 1);
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "use.oil"), 1);
    // The water still pours and the flour opens.
    w.DoWater();
    EXPECT_EQ(w.analytics->actions, (std::vector<std::string>{"use.oil", "use.water"}));
    EXPECT_FALSE(w.Element("maskSpoonOrFlour1").IsActiveSelf());
}

// The constructor plays the first two stages, so a test body starts with the flour already
// unmasked and the first two reports already in the list.
struct PizzaFlourWorld : PizzaWorld {
    PizzaFlourWorld() {
        DoOil();
        DoWater();
    }
};

// A spoon is emptied by a completed pour, not by touching the bowl. countFlour follows scoops
// taken: it stays at 1 through the broken-off pour and the refused scoop, and becomes 2 only after
// the real pour and the exit.
TEST(PizzaFirstFlour, AFullSpoonTakenOutBeforeItsPourKeepsItsFlour) {
    PizzaFlourWorld w;
    Skeleton* spoon = w.view->SpoonAnim();
    w.FirstScoop();
    ASSERT_EQ(w.view->countFlour, 1);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 2)) << "full";
    // In and out again before the pour completes.
    w.MoveTo("Bowl", 0.4f);
    // The tenth of a second is enough for the pour to begin but far less than the 1.5 seconds
    // PourScoop allows for finishing it.
    w.Wait(0.1f);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 3)) << "pouring";
    w.LeaveBowl();
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 2)) << "still full";
    EXPECT_FALSE(Sent(w, "add.flour.1"));
    // The flour takes no second scoop into a full spoon.
    w.NextScoop();
    EXPECT_EQ(w.view->countFlour, 1);
    // Carried in again, it pours; only once it has left the bowl may it scoop again.
    w.PourScoop();
    EXPECT_TRUE(Sent(w, "add.flour.1"));
    // The pour is reported while the spoon is still inside, yet scooping stays locked until
    // LeaveBowl. The two flags change at different moments, and the lines must keep this order to
    // show it.
    EXPECT_FALSE(w.view->takeFlour);
    w.LeaveBowl();
    EXPECT_TRUE(w.view->takeFlour);
    w.NextScoop();
    EXPECT_EQ(w.view->countFlour, 2);
    EXPECT_TRUE(Sent(w, "take.flour.2"));
}

// Separates the third pour from the end of the stage: with the spoon still in the bowl the counter
// is 3 and the salt is masked, and only the exit opens the salt. The exit must also leave
// takeFlour off, unlike the exits after the first two pours.
TEST(PizzaFirstFlour, LeavingTheBowlAfterTheThirdPourEndsTheFlourForGood) {
    PizzaFlourWorld w;
    Skeleton* spoon = w.view->SpoonAnim();
    engine::Vec2 home = w.Element("spoonAnim").WorldPosition();
    w.FirstScoop();
    w.PourScoop();
    for (int scoop = 1; scoop < 3; ++scoop) {
        w.NextScoop();
        w.PourScoop();
    }
    EXPECT_TRUE(w.Element("maskSalt0").IsActiveSelf()) << "still in the bowl";
    EXPECT_EQ(w.view->state.countTutorial, 3);
    w.LeaveBowl();
    EXPECT_FALSE(w.Element("maskSalt0").IsActiveSelf());
    EXPECT_TRUE(w.view->isSpoonEnd);
    EXPECT_FALSE(w.view->takeFlour) << "no fourth scoop";
    EXPECT_TRUE(w.view->SaltAnim()->raycastTarget);
    w.Up();
    w.Wait(0.8f);
    EXPECT_NEAR(w.Element("spoonAnim").WorldPosition().x, home.x, 1e-2);
    // Once home the spoon shows its first entry again and takes no touches, so the drag below has
    // nothing to grab.
    EXPECT_FALSE(spoon->raycastTarget);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 0));
    // Dragging the spoon now moves nothing.
    w.Down("spoonAnim");
    w.MoveBy({0, 200}, 0.3f);
    w.Up();
    EXPECT_NEAR(w.Element("spoonAnim").WorldPosition().y, home.y, 1e-2);
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "add.flour.3"), 1);
}

// Follows the separate pictures laid over the bowl. Flour and yeast give way when the bowl starts
// its entry 4, while the salt stays until the stirring is over, so the three cannot be hidden
// together.
TEST(PizzaFirstBowl, FlourSaltAndYeastShowAsTheyArriveUntilTheBowlTakesOver) {
    PizzaFlourWorld w;
    engine::Node& flour = w.Element("flourInBowl");
    EXPECT_FALSE(flour.IsActiveSelf()) << "no flour before the first pour";
    w.FirstScoop();
    // Starting from zero makes the first comparison require a visible heap, and each later one a
    // strictly wider heap than the scoop before.
    float last = 0;
    for (int scoop = 1; scoop <= 3; ++scoop) {
        SCOPED_TRACE(scoop);
        if (scoop > 1) w.NextScoop();
        w.PourScoop();
        w.Wait(0.5f);
        ASSERT_TRUE(flour.IsActiveSelf());
        EXPECT_GT(flour.localScale.x, last) << "the heap grows with every scoop";
        last = flour.localScale.x;
    }
    w.LeaveBowl();
    w.Up();
    w.Wait(0.8f);

    // Salt and yeast show as much as has been shaken in.
    engine::Image& salt = *w.view->SaltInBowl();
    w.Carry("saltAnim", "SaltColider");
    w.Wait(0.3f);
    // Three strokes leave the salt half-transparent, somewhere between 0 and 1. Twelve more make
    // fifteen, past the fourteen that finish a shaker, so the alpha must then be exactly full.
    w.Strokes(40, 3);
    ASSERT_TRUE(salt.GetNode().IsActiveSelf());
    float partly = salt.color.a;
    EXPECT_GT(partly, 0);
    EXPECT_LT(partly, 1);
    w.Strokes(40, 12);
    EXPECT_FLOAT_EQ(salt.color.a, 1);
    w.Up();
    w.Wait(0.6f);
    w.Carry("shiver", "SaltColider");
    w.Wait(0.3f);
    w.Strokes(40, 14);
    EXPECT_FLOAT_EQ(w.view->YeastInBowl()->color.a, 1);
    w.Up();
    w.Wait(1.0f);
    // The last shaker has stood up by now and the bowl has moved to entry 4. Checking the entry
    // first shows that the heap vanished because of the takeover.
    EXPECT_EQ(w.BowlAnimation(), w.Entry(w.Bowl(), 4));
    EXPECT_FALSE(flour.IsActiveSelf()) << "the bowl's own heap took over";
    EXPECT_FALSE(w.Element("yeastInBowl").IsActiveSelf());
    EXPECT_TRUE(salt.GetNode().IsActiveSelf()) << "the salt stays until the stirring";
    StirToTheEnd(w);
    EXPECT_FALSE(salt.GetNode().IsActiveSelf());
}

// Base constructors run first, so oil and water are done before flour and salt are played here,
// which keeps the game's stage order.
struct PizzaYeastWorld : PizzaFlourWorld {
    PizzaYeastWorld() {
        DoFlour();
        DoSalt();
    }
};

// The shaker is moved only slightly, so the tilt comes from being held and not from reaching the
// bowl. The particles must follow the same rule: on while held, off once it is home.
TEST(PizzaFirstYeast, TheShakerTiltsWhileHeldAndStandsUpWhenReleased) {
    PizzaYeastWorld w;
    ASSERT_FALSE(w.Element("maskShiver0").IsActiveSelf());
    w.Down("shiver");
    w.MoveBy({0, 12});
    w.Wait(0.4f);
    EXPECT_NEAR(Tilt(w, "shiver"), 120, 0.5f);
    EXPECT_TRUE(w.view->ShiverParticle()->GetNode().IsActiveSelf());
    w.Up();
    w.Wait(0.7f);
    EXPECT_NEAR(Tilt(w, "shiver"), 0, 0.5f);
    EXPECT_FALSE(w.view->ShiverParticle()->GetNode().IsActiveSelf());
    // Nothing was shaken in, so the shaker has to accept another touch; a finished one does not.
    EXPECT_TRUE(w.view->Shiver()->raycastTarget) << "home and ready again";
}

// The end of the last shaker and the start of the stirring are two steps with the tilt back
// between them. The counter reaches 6 at once, but the bowl's entry 4 and the spoon have to wait.
TEST(PizzaFirstYeast, StirringStartsOnlyAfterTheFinishedShakerStoodUp) {
    PizzaYeastWorld w;
    w.Carry("shiver", "SaltColider");
    w.Wait(0.3f);
    // One stroke at a time stops close to the moment of the report. Shake would go on through its
    // remaining strokes and waits, and the state in between would be gone.
    for (int i = 0; i < 200 && !Sent(w, "use.yeast"); ++i) w.Strokes(40, 1);
    ASSERT_TRUE(Sent(w, "use.yeast"));
    EXPECT_TRUE(w.view->isShiverEnd);
    EXPECT_EQ(w.view->state.countTutorial, 6);
    EXPECT_NE(w.BowlAnimation(), w.Entry(w.Bowl(), 4)) << "the tilt back comes first";
    EXPECT_FALSE(w.Element("spoonSkeleton").IsActiveSelf());
    // The finger is still down here, so the finished shaker stands up by itself without waiting
    // for the release.
    w.Wait(0.4f);
    EXPECT_NEAR(Tilt(w, "shiver"), 0, 0.5f);
    w.Up();
    w.Wait(2.5f);
    EXPECT_TRUE(w.Element("spoonSkeleton").IsActiveSelf()) << "the bowl's \"start\" shows the spoon";
    EXPECT_FALSE(w.view->Shiver()->raycastTarget) << "a finished shaker stays inert";
}

// The lock outlasts the touch: the button comes back when the jug is home, not when the finger
// lifts. The two waits of 0.2 and 0.6 seconds look at the journey and at its end.
TEST(PizzaFirstHint, TheButtonIsUnusableWhileAnythingIsHeldOrOnItsWayHome) {
    PizzaWorld w;
    engine::Button& hint = *w.HintButton();
    ASSERT_TRUE(hint.IsEnabled());
    w.Down("oilAnim");
    w.MoveBy({0, 40});
    EXPECT_FALSE(hint.IsEnabled()) << "held";
    w.Up();
    w.Wait(0.2f);
    EXPECT_FALSE(hint.IsEnabled()) << "on its way home";
    w.Wait(0.6f);
    EXPECT_TRUE(hint.IsEnabled()) << "home";
    // The hint is chosen by this counter, so fixing it at 0 makes the oil clip the expected one
    // whatever the drag did before.
    w.view->state.countTutorial = 0;
    hint.Press();
    EXPECT_EQ(w.HintAnimator()->CurrentClip(), "pizza_hint_oil");
    EXPECT_TRUE(Sent(w, "hint.click"));
}

// ---- cake ----------------------------------------------------------------------------------

struct CakeWorld : CakeStepWorld {
    // The jug has its own element name in the cake, so this stage carries milkAnim where the hot
    // dog's table has waterAnim.
    void DoMilk() {
        Carry("milkAnim", "Bowl");
        Wait(3.5f);
        Up();
        Wait(0.6f);
    }
};

// Exactly one sound call means that nothing but the music plays at the start. The burger flag is
// checked too, since selecting the cake must not leave another game selected.
TEST(CakeFirstStart, SelectsTheCakeAndStartsItsMusicLast) {
    CakeWorld w;
    EXPECT_TRUE(w.select->IsCake().Value());
    EXPECT_FALSE(w.select->IsBurger().Value());
    EXPECT_EQ(w.opened, (std::vector<std::string>{CakeStep::kWindow, "MiniGames::Ui::Windows::GeneralSceneWindow"}));
    ASSERT_EQ(w.sounds->calls.size(), 1u);
    EXPECT_EQ(w.sounds->calls[0].clip, GameSounds::GamePlayMusicSecond);
    EXPECT_EQ(w.sounds->calls[0].volume, 1.0f);
}

TEST(CakeFirstMilk, TheMilkJugPoursInTheWatersPlace) {
    CakeWorld w;
    w.DoSugar();
    w.DoSalt();
    EXPECT_FALSE(w.Element("maskMilk0").IsActiveSelf());
    w.DoMilk();
    EXPECT_EQ(w.analytics->actions, (std::vector<std::string>{"use.sugar", "use.salt", "use.milk"}));
    EXPECT_FALSE(w.Element("maskEggs0").IsActiveSelf());
    // The view keeps the milk in the same jug field that the shared stages use, so entry 2 is the
    // empty jug here as well.
    Skeleton* jug = w.view->elements.jug;
    EXPECT_EQ(w.AnimationOf(jug), w.view->elements.jug->animationNames.at(2)) << "empty";
    EXPECT_FALSE(jug->raycastTarget);
}

// Tells the slow fade from the hot dog's 0.2 seconds by looking at two moments. One second in, the
// egg must still be visible; after 2.2 seconds in all it must be hidden.
TEST(CakeFirstEggs, ACrackedEggFadesOverTwoSecondsAndIsCountedAsUsed) {
    CakeWorld w;
    w.DoSugar();
    w.DoSalt();
    w.DoMilk();
    Skeleton* egg = w.view->elements.eggsAnim.at(0);
    w.Carry("eggsAnim0", "Bowl");
    w.Up();
    // The crack plays first; then the shell fades for a while instead of vanishing at once.
    for (int i = 0; i < 300 && egg->color.a >= 1; ++i) w.Frame();
    ASSERT_LT(egg->color.a, 1) << "the fade began";
    w.Wait(1.0f);
    EXPECT_TRUE(w.Element("eggsAnim0").IsActiveSelf());
    EXPECT_GT(egg->color.a, 0.2f);
    w.Wait(1.2f);
    EXPECT_FALSE(w.Element("eggsAnim0").IsActiveSelf());
    // The cake reports its eggs under its own prefix, and the hot dog's name must not appear
    // beside it.
    EXPECT_TRUE(Sent(w, "use.egg.1"));
    EXPECT_FALSE(Sent(w, "add.egg.1"));
}

// Every earlier ingredient has to be played first, because the spoon comes after the butter.
TEST(CakeFirstFlour, ThePouredSpoonTouchesNothingMore) {
    CakeWorld w;
    w.DoSugar();
    w.DoSalt();
    w.DoMilk();
    for (int i = 0; i < 3; ++i) w.DoEgg(i);
    w.DoButter();
    ASSERT_TRUE(Sent(w, "cut.butter"));
    w.Carry("spoonAnim", "Flour");
    // Checked before the wait on purpose: the report comes on contact and not when the scooping
    // animation ends.
    EXPECT_TRUE(Sent(w, "take.flour")) << "reported as soon as the spoon touches the flour";
    w.Wait(1.8f);
    w.DoPourFlour();
    EXPECT_EQ(w.analytics->actions.back(), "add.flour");
    auto* collider = w.Element("spoonAnim").GetComponent<engine::Collider2D>();
    ASSERT_TRUE(collider);
    // With its collider off the spoon can no longer set off the bowl or the flour, even if it can
    // still be moved.
    EXPECT_FALSE(collider->IsEnabled());
    // Touching the bowl again pours nothing and reports nothing.
    size_t events = w.analytics->actions.size();
    w.Carry("spoonAnim", "Bowl");
    w.Wait(1.5f);
    w.Up();
    EXPECT_EQ(w.analytics->actions.size(), events);
}

// ---- ice cream -----------------------------------------------------------------------------

struct IcecreamWorld : IcecreamStepWorld {
    void Shake(const std::string& what) {
        Carry(what, "SaltColider");
        Wait(0.3f);
        Strokes(40, 14);
        Up();
        Wait(0.6f);
    }
    // The element is called waterAnim in this game too, although the stage reports use.milk.
    // Searching by the report's name would find no such element.
    void DoMilk() {
        Carry("waterAnim", "Bowl");
        Wait(3.5f);
        Up();
        Wait(0.6f);
    }
    // Landing the butter comes first, since the cut is made on halfButter afterwards. The small
    // first move begins the drag and four longer ones follow, 210 units in all. The final wait is
    // longer than a plain return home because the stirring is the next stage.
    void DoButterCut() {
        Carry("butter", "Bowl");
        Up();
        Wait(0.7f);
        Down("halfButter");
        MoveBy({0, -10});
        for (int i = 0; i < 4; ++i) MoveBy({0, -50});
        Up();
        Wait(1.5f);
    }
};

// Each stage reports exactly one event here, so one string per row is enough. As with the pizza,
// the rows share one world and must stay in playing order.
TEST(IcecreamFirstStages, ItsOwnOrderMasksAndEvents) {
    struct Stage {
        const char* name;
        std::function<void(IcecreamWorld&)> play;
        int countTutorial;
        const char* unmasked;
        const char* event;
    };
    const Stage stages[] = {
        {"sugar", [](IcecreamWorld& w) { w.Shake("sugar"); }, 1, "maskVanilla0", "use.sugar"},
        {"vanilla", [](IcecreamWorld& w) { w.Shake("vanilla"); }, 2, "masWater0", "use.vanilla"},
        {"milk", &IcecreamWorld::DoMilk, 3, "maskButter0", "use.milk"},
        {"butter", &IcecreamWorld::DoButterCut, 4, "", "cut.butter"},
        {"stirring", [](IcecreamWorld& w) { StirToTheEnd(w); }, 4, "", "spoon.mix"},
    };
    IcecreamWorld w;
    EXPECT_TRUE(w.select->IsCake().Value()) << "the shared windows know the ice cream as the cake";
    EXPECT_EQ(w.sounds->calls.front().clip, GameSounds::GamePlayMusicThird);
    std::vector<std::string> expected;
    for (const auto& s : stages) {
        SCOPED_TRACE(s.name);
        if (*s.unmasked) {
            EXPECT_TRUE(w.Element(s.unmasked).IsActiveSelf());
        }
        s.play(w);
        expected.push_back(s.event);
        EXPECT_EQ(w.analytics->actions, expected);
        EXPECT_EQ(w.view->state.countTutorial, s.countTutorial);
        if (*s.unmasked) {
            EXPECT_FALSE(w.Element(s.unmasked).IsActiveSelf());
        }
        // Repeated after every stage because the selection has to survive the whole game, not just
        // its start.
        EXPECT_TRUE(w.select->IsCake().Value());
    }
    ASSERT_EQ(w.opened.size(), 4u);
    EXPECT_EQ(w.opened[2], IcecreamStep::kNext);
}

// Each shaker owns two neighbouring bowl entries, one during the shaking and one after it: 0 and 1
// for sugar, 2 and 3 for vanilla.
TEST(IcecreamFirstShakers, EachFillsItsOwnBowlEntries) {
    IcecreamWorld w;
    Skeleton* bowl = w.Bowl();
    w.Carry("sugar", "SaltColider");
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 0));
    // Contact already selects the entry but freezes it, so holding the shaker still over the bowl
    // adds nothing.
    EXPECT_EQ(bowl->TimeScale(), 0) << "waits for the first stroke";
    w.Strokes(40, 14);
    w.Up();
    w.Wait(0.6f);
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 1));
    w.Carry("vanilla", "SaltColider");
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 2));
    // Taken before the vanilla's first stroke, so every effect so far belongs to the sugar. This
    // proves the two shakers do not share a sound.
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Shiver, 1), 0);
    EXPECT_GT(w.sounds->Count("effect", GameSounds::Sugar, 1), 0) << "the sugar's shake sound";
    w.Strokes(40, 14);
    EXPECT_EQ(w.BowlAnimation(), w.Entry(bowl, 3));
    EXPECT_GT(w.sounds->Count("effect", GameSounds::Shiver, 1), 0) << "the vanilla's shake sound";
}

// Both shakers use the same code path for being held, but only one tilts. The sugar is tested
// first because the vanilla is masked until the sugar is finished.
TEST(IcecreamFirstShakers, TheVanillaTiltsWhileHeldAndTheSugarStaysUpright) {
    IcecreamWorld w;
    w.Down("sugar");
    w.MoveBy({0, 12});
    w.Wait(0.6f);
    EXPECT_NEAR(Tilt(w, "sugar"), 0, 0.01f) << "no sway under the finger either";
    w.Up();
    w.Wait(0.6f);
    w.Shake("sugar");
    EXPECT_TRUE(w.view->Vanilla()->raycastTarget);
    w.Down("vanilla");
    w.MoveBy({0, 12});
    // Read with no wait after the pick-up: touches and the idle sway must stop at once, or the
    // sway would fight the tilt for the same angle.
    EXPECT_FALSE(w.view->Vanilla()->raycastTarget) << "picked up";
    EXPECT_FALSE(w.Element("vanilla").GetComponent<engine::Animator>()->IsPlaying());
    w.Wait(0.6f);
    EXPECT_NEAR(Tilt(w, "vanilla"), 120, 0.5f);
    w.Up();
    w.Wait(0.6f);
    // The wider tolerance leaves room for the idle sway of about 3 degrees, which runs again once
    // the shaker is home.
    EXPECT_NEAR(Tilt(w, "vanilla"), 0, 3.01f) << "upright again, swaying gently";
}

// Being inert has three visible signs: no touches, no sway, and no movement when dragged. The last
// one is tried with a real drag, so the flag alone is not trusted.
TEST(IcecreamFirstShakers, AFinishedShakerBecomesInertOnceHome) {
    IcecreamWorld w;
    engine::Node& sugar = w.Element("sugar");
    engine::Vec2 home = sugar.WorldPosition();
    w.Shake("sugar");
    EXPECT_FALSE(w.view->Sugar()->raycastTarget);
    auto* sway = sugar.GetComponent<engine::Animator>();
    ASSERT_TRUE(sway);
    EXPECT_FALSE(sway->IsPlaying()) << "an inert shaker no longer invites a touch";
    w.Down("sugar");
    w.MoveBy({0, 200}, 0.3f);
    w.Up();
    EXPECT_NEAR(sugar.WorldPosition().y, home.y, 1e-2);

    // The vanilla released unfinished comes home ready; finished, it goes inert too.
    w.Carry("vanilla", "SaltColider");
    w.Up();
    w.Wait(0.7f);
    EXPECT_TRUE(w.view->Vanilla()->raycastTarget);
    w.Shake("vanilla");
    EXPECT_FALSE(w.view->Vanilla()->raycastTarget);
    EXPECT_FALSE(w.view->Sugar()->raycastTarget);
}

// The opposite of the pizza's rule, where holding an ingredient disables the button. The shaker
// stays under the finger during the whole test.
TEST(IcecreamFirstHint, TheButtonStaysUsableWhileAShakerIsHeld) {
    IcecreamWorld w;
    w.Carry("sugar", "SaltColider");
    EXPECT_TRUE(w.HintButton()->IsEnabled());
    w.HintButton()->Press();
    EXPECT_TRUE(w.HintPanel()->IsActiveSelf());
    EXPECT_TRUE(Sent(w, "hint.click"));
    w.view->BtnTutorialClose()->Press();
    EXPECT_FALSE(w.HintPanel()->IsActiveSelf());
    // One click sound for opening the hint and one for closing it make two.
    EXPECT_EQ(w.sounds->Count("button", GameSounds::BtnClick, 1), 2);
}

}  // namespace
}  // namespace mixingtest
