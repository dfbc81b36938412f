// Filling the forms: a form carried onto a slot shows there in its colour and the slot takes no
// second one; the fourth form unmasks the bowl; the bowl pours into one form at a time, also
// when it reaches two slots in one physics step; pours are numbered by pour, not by slot.
#include <cmath>

#include <gtest/gtest.h>

#include "CakeWorld.h"
#include "MiniGames/Cake/DragCakeView.h"
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeController.h"
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeView.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace caketest {
namespace {

using MiniGames::Cake::DragCakeView;
using MiniGames::Ui::MiniGames::Cake::SecondCakeView;

// Plays the step by gestures and checks the scene, the cake service, the reported steps and the
// sounds. FillingWorld opens it with empty slots, and PouringWorld goes on from there with four
// forms placed, because the bowl stays masked until the fourth one lands. The slot colliders and
// CountCupcake serve both halves: forms close the slots and raise the count, the fourth form opens
// the slots again and returns the count to 0, and the pours then use both a second time.
struct FillingWorld : CakeWorld {
    FillingWorld() { Open("SecondCake"); }
    SecondCakeView& View() { return Get<SecondCakeView>("SecondCake"); }
    // Slots count from 1 and the list from 0, so slot must be 1 to 4.
    engine::SkeletonGraphic& Placed(int slot) { return *View().CupCakesAnim()[size_t(slot - 1)]; }
    // An enabled collider means the slot can still take something: a form in the first half,
    // batter in the second.
    bool SlotTakes(int slot) { return View().PointsCollider()[size_t(slot - 1)]->IsEnabled(); }
    int Clicks() const {
        int n = 0;
        // Adds 1 when channel and clip both match, otherwise 0.
        for (auto& c : sound->calls) n += c.channel == "button" && c.clip == GameSounds::BtnClick;
        return n;
    }
    int Pours() const {
        int n = 0;
        // Goes by the clip alone, whatever channel it was played on.
        for (auto& c : sound->calls) n += c.clip == GameSounds::DoughPour;
        return n;
    }
};

TEST(DragCakeView, FormSkinsNameTheirColourAndNothingElseDoes) {
    // The orange skin is reported as yellow, so the colour cannot simply be cut out of the skin
    // name. The last three rows must give an empty colour: an unknown form, an empty name and a
    // cream.
    struct Case {
        const char* skin;
        const char* colour;
    } cases[] = {{"cupcake_orange", "yellow"}, {"cupcake_blue", "blue"}, {"cupcake_purple", "purple"},
                 {"cupcake_red", "red"},      {"cupcake_green", ""},   {"", ""},
                 {"cream_blue", ""}};
    for (auto& c : cases) EXPECT_EQ(DragCakeView::FormColour(c.skin), c.colour) << c.skin;
}

TEST(Filling, EachStackPlacesAFormOfItsColourAndTheSlotTakesNoOther) {
    FillingWorld w;
    // Both lists are indexed by stack: stack 0 gives cupcake_orange, reported as yellow.
    const char* colours[] = {"yellow", "blue", "purple", "red"};
    const char* skins[] = {"cupcake_orange", "cupcake_blue", "cupcake_purple", "cupcake_red"};
    // Stack i onto slot 4 - i, so stacks and slots do not line up.
    for (int i = 0; i < 3; ++i) {
        // Stacks 0, 1 and 2 go to slots 4, 3 and 2. Slot 1 stays empty on purpose: a fourth form
        // would open the slots again and clear the count before they are checked.
        int slot = 4 - i;
        w.PlaceForm(i, slot);
        EXPECT_TRUE(w.Placed(slot).GetNode().IsActiveSelf()) << slot;
        EXPECT_EQ(w.Placed(slot).GetSkeleton()->SkinNames(), std::vector<std::string>{skins[i]}) << slot;
        EXPECT_EQ(w.Cake().CupCakeSkinName(slot).Value(), skins[i]);
        EXPECT_FALSE(w.SlotTakes(slot));
        EXPECT_EQ(w.Steps().back(), std::string("choose.form.") + colours[i]);
    }
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 3);
    // A fourth stack onto a filled slot: back home, nothing placed.
    w.PlaceForm(3, 4);
    // Slot 4 keeps the form that stack 0 put there.
    EXPECT_EQ(w.Cake().CupCakeSkinName(4).Value(), "cupcake_orange");
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 3);
    EXPECT_FALSE(w.Placed(1).GetNode().IsActiveSelf());
    // The flags do not record placed forms: they read false for the three filled slots as well as
    // for the empty one.
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(w.Cake().IsPoint(n).Value()) << n;
}

TEST(Filling, AFormDroppedBesideTheSlotsGoesHomeAtOnceWithoutASound) {
    FillingWorld w;
    engine::Node& form = w.Find("SecondCake/formItem2");
    // The parent is compared as well as the position, since the form has to hang on its stack
    // again and not merely lie over it.
    engine::Node* stack = form.Parent();
    engine::Vec2 home = form.WorldPosition();
    w.CarryTo("SecondCake/formItem2", w.ScreenOf("SecondCake/Point2") + engine::Vec2{0, 330});
    // CarryTo ends with a single frame and there is no further wait, so the form must be home at
    // once, with no glide such as the bowl has.
    EXPECT_EQ(form.Parent(), stack);
    EXPECT_NEAR(form.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(form.WorldPosition().y, home.y, 0.5f);
    EXPECT_TRUE(form.GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(w.Find("SecondCake/formItem2/cupcake").IsActiveSelf());
    EXPECT_EQ(w.Clicks(), 1);  // the pick-up only
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 0);
}

TEST(Filling, TheLiftedFormShowsOnlyWhileTheFingerIsDown) {
    FillingWorld w;
    w.Down("SecondCake/formItem0");
    EXPECT_TRUE(w.Find("SecondCake/formItem0/cupcake").IsActiveSelf());
    // Let go without any movement, so this is a touch and not a carry: the lifted form is hidden
    // again and no choice is reported.
    w.Up();
    EXPECT_FALSE(w.Find("SecondCake/formItem0/cupcake").IsActiveSelf());
    EXPECT_TRUE(w.Steps().empty());
}

TEST(Filling, FourFormsOfOneColourAreFineAndTheFourthUnmasksTheBowl) {
    FillingWorld w;
    engine::Node& dough = w.Find("SecondCake/dough");
    for (int slot = 1; slot <= 4; ++slot) {
        // Looked at before each placement, so the mask must still be there with 0, 1, 2 and 3
        // forms placed.
        EXPECT_TRUE(w.Find("SecondCake/maskBowl").IsActiveSelf()) << slot;
        w.PlaceForm(1, slot);
    }
    EXPECT_EQ(w.Steps(), (std::vector<std::string>(4, "choose.form.blue")));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.Find("SecondCake/cakeWrapper" + std::to_string(i)).IsActiveSelf());
    EXPECT_FALSE(w.Find("SecondCake/maskBowl").IsActiveSelf());
    // The slots that the forms had closed are open again, this time for the bowl. If one stayed
    // closed, its form could not be filled.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(w.SlotTakes(slot)) << slot;
    // Back to 0 after four forms, so that the same counter can count the pours from 1 to 4.
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 0);
    EXPECT_EQ(w.Cake().CountTutorial().Value(), 1);
    EXPECT_EQ(dough.Parent()->Children().back().get(), &dough);
}

TEST(Filling, TheMaskedBowlCannotBeTakenWhileFormsArePlaced) {
    FillingWorld w;
    engine::Node& bowl = w.Find("SecondCake/bowlAnim");
    engine::Vec2 home = bowl.WorldPosition();
    w.CarryTo("SecondCake/bowlAnim", "SecondCake/Point2");
    w.Wait(1.0f);
    // The position alone cannot tell a bowl that stayed put from one that glided back, so the drag
    // flag and the pour count are checked too.
    EXPECT_NEAR(bowl.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(bowl.WorldPosition().y, home.y, 0.5f);
    EXPECT_FALSE(w.View().isDrag);
    EXPECT_EQ(w.View().countDough, 0);
}

// Stack i goes to slot i + 1, so each test starts with four form steps already reported, the bowl
// unmasked and the count at 0.
struct PouringWorld : FillingWorld {
    PouringWorld() { PlaceAllForms(); }
};

TEST(Filling, TheBowlDroppedAwayFromTheFormsGlidesBackWithNothingPoured) {
    PouringWorld w;
    engine::Node& bowl = w.Find("SecondCake/bowlAnim");
    engine::Vec2 home = bowl.WorldPosition();
    w.CarryTo("SecondCake/bowlAnim", w.ScreenOf("SecondCake/bowlAnim") + engine::Vec2{-200, 60});
    // The bowl must still be away after 0.25 s and home after 0.6 s in all.
    w.Wait(0.25f);
    EXPECT_GT(std::abs(bowl.WorldPosition().x - home.x), 1.0f);  // still on its way
    w.Wait(0.35f);
    EXPECT_NEAR(bowl.WorldPosition().x, home.x, 0.5f);
    EXPECT_NEAR(bowl.WorldPosition().y, home.y, 0.5f);
    EXPECT_TRUE(w.View().BowlAnim()->raycastTarget);
    EXPECT_EQ(w.Pours(), 0);
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 0);
}

TEST(Filling, APourFillsTheFormOnceWithOneSoundAndTheFilledSlotTakesNoMore) {
    PouringWorld w;
    w.PourInto(2);
    // The number is that of the pour: the first one is add.dough.1 although it went into slot 2.
    EXPECT_EQ(w.Steps().back(), "add.dough.1");
    EXPECT_EQ(w.Pours(), 1);
    EXPECT_FALSE(w.SlotTakes(2));
    EXPECT_EQ(w.Placed(2).Animation().Current()->Name(), "fill");
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 1);
    EXPECT_FALSE(w.View().isDrag);
    EXPECT_EQ(w.View().StartAnim, 3);
    EXPECT_EQ(w.View().EndAnim, 2);
    // The idle clip follows the number of pours made, here one.
    EXPECT_EQ(w.View().BowlAnim()->Animation().Current()->Name(), "idle1");
    // Over the filled form again: nothing.
    w.PourInto(2);
    // Slot 2 closed with the first pour, so the second visit adds no step, no sound and no count.
    EXPECT_EQ(w.Count("add.dough.2"), 0);
    EXPECT_EQ(w.Pours(), 1);
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 1);
}

TEST(Filling, PoursAreNumberedInTheOrderTheyHappenWhateverTheSlot) {
    PouringWorld w;
    // PourInto waits 3.5 s each time, so one pour is over before the next begins; a slot reached
    // during a pour would be ignored.
    for (int slot : {3, 1, 4, 2}) w.PourInto(slot);
    // The first four steps come from the setup in PouringWorld, the rest from the pours.
    EXPECT_EQ(w.Steps(), (std::vector<std::string>{"choose.form.yellow", "choose.form.blue", "choose.form.purple",
                                                   "choose.form.red", "add.dough.1", "add.dough.2", "add.dough.3",
                                                   "add.dough.4"}));
    EXPECT_EQ(w.Pours(), 4);
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 4);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(w.Placed(slot).Animation().Current()->Name(), "fill") << slot;
}

// The bowl reaching two unfilled slots in the same physics step starts one pour; the other form
// stays to be filled later.
TEST(Filling, TwoSlotsReachedInOneStepStartOnePour) {
    PouringWorld w;
    // Halfway between slots 1 and 2, raised by the same scaled 60 as in PourInto because the
    // bowl's trigger sits low.
    engine::Vec2 between = (w.ScreenOf("SecondCake/Point1") + w.ScreenOf("SecondCake/Point2")) * 0.5f +
                           engine::Vec2{0, 60 * w.canvas.ScaleFactor()};
    w.Down("SecondCake/bowlAnim");
    w.MoveBy({0, 14});
    // Stops well above the row first. A slow descent could touch one slot a step before the other,
    // and the case would be lost.
    w.MoveTo(between + engine::Vec2{0, 450}, 0.3f);
    w.MoveTo(between, w.kFrame);  // one frame: both slots at once
    w.Wait(0.1f);
    w.Up();
    w.Wait(0.6f);
    // countDough is already 1 while the pour is young; the sound and CountCupcake are checked only
    // after it has had time to end.
    EXPECT_EQ(w.View().countDough, 1);
    // Exactly one of the two slots has closed. Which one is left open here, as either may win.
    EXPECT_NE(w.SlotTakes(1), w.SlotTakes(2));
    w.Wait(3.0f);
    EXPECT_EQ(w.Pours(), 1);
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 1);
    // The slot still enabled is the one without batter, and it must accept an ordinary pour.
    int other = w.SlotTakes(1) ? 1 : 2;
    w.PourInto(other);
    EXPECT_EQ(w.Steps().back(), "add.dough.2");
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 2);
}

// However the contacts arrive: a second slot reported while a pour is under way starts nothing.
TEST(Filling, ASlotReportedDuringAPourStartsNothing) {
    PouringWorld w;
    // The contacts are handed to the controller directly, so the outcome does not hang on how the
    // physics step orders them.
    auto controller = engine::di::SceneContexts::CurrentScene()
                          ->GetContainer()
                          .Resolve<MiniGames::Ui::MiniGames::Cake::SecondCakeController>();
    engine::SkeletonGraphic& bowl = *w.View().BowlAnim();
    // The last argument counts from 0, so these are slots 1, 2 and 3. No frame passes between the
    // calls: the second and third arrive with the first pour just begun, and both values of the
    // flag must be ignored.
    controller->CheckedForm(bowl, true, 0);
    controller->CheckedForm(bowl, true, 1);
    controller->CheckedForm(bowl, false, 2);
    // Checked before any frame has run: the first slot closes within the call itself, which is
    // what leaves no gap for a second contact.
    EXPECT_FALSE(w.SlotTakes(1));
    EXPECT_TRUE(w.SlotTakes(2));
    EXPECT_TRUE(w.SlotTakes(3));
    w.Wait(3.5f);
    EXPECT_EQ(w.View().countDough, 1);
    EXPECT_EQ(w.Pours(), 1);
    EXPECT_EQ(w.Placed(1).Animation().Current()->Name(), "fill");
    // No current entry at all means the second form never started to fill, whereas the first one
    // holds "fill".
    EXPECT_EQ(w.Placed(2).Animation().Current(), nullptr);
    EXPECT_EQ(w.Cake().CountCupcake().Value(), 1);
}

TEST(Filling, ASecondFormReachedDuringAPourIsIgnored) {
    PouringWorld w;
    w.Down("SecondCake/bowlAnim");
    w.MoveBy({0, 14});
    // Comes down from above so that slot 3 is the first one touched.
    w.MoveTo(w.ScreenOf("SecondCake/Point3") + engine::Vec2{0, 500}, 0.3f);
    w.MoveTo(w.ScreenOf("SecondCake/Point3") + engine::Vec2{0, 60 * w.canvas.ScaleFactor()}, 0.3f);
    // The finger goes on across the row while the bowl glides to its pouring spot.
    w.MoveTo(w.ScreenOf("SecondCake/Point1"), 0.3f);
    w.Up();
    w.Wait(3.5f);
    EXPECT_EQ(w.View().countDough, 1);
    EXPECT_FALSE(w.SlotTakes(3));
    // The finger passed slot 2 and ended on slot 1, yet both remain open for later pours.
    EXPECT_TRUE(w.SlotTakes(1));
    EXPECT_TRUE(w.SlotTakes(2));
}

TEST(Filling, ABowlGlidingHomeDoesNotPourIntoTheFormsItPasses) {
    PouringWorld w;
    // Carried round the row to its far left and dropped there: the way home crosses the forms.
    engine::Vec2 left = w.ScreenOf("SecondCake/Point1") + engine::Vec2{-420, 60};
    w.Down("SecondCake/bowlAnim");
    w.MoveBy({0, 14});
    // Travels sideways 80 above the finger's present height and comes down only beyond slot 1, so
    // that no form is touched on the way out.
    w.MoveTo(engine::Vec2{left.x, w.finger.y + 80}, 0.4f);
    w.MoveTo(left, 0.3f);
    w.Up();
    // Longer than the 0.6 s within which the bowl gets home, so the whole way back across the row
    // is covered.
    w.Wait(1.0f);
    EXPECT_EQ(w.View().countDough, 0);
    EXPECT_EQ(w.Pours(), 0);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(w.SlotTakes(slot)) << slot;
}

TEST(Filling, TheHintShowsPlacingBeforeTheFourthFormAndPouringAfter) {
    FillingWorld w;
    w.Tap("SecondCake/btnTutorial");
    EXPECT_TRUE(w.Find("SecondCake/windowTutorial").IsActiveSelf());
    EXPECT_EQ(w.View().Animator()->CurrentClip(), "hint_forms");
    w.Tap("SecondCake/btnTutorialClose");
    EXPECT_FALSE(w.Find("SecondCake/windowTutorial").IsActiveSelf());
    w.PlaceAllForms();
    w.Tap("SecondCake/btnTutorial");
    // The same button now plays the other clip, because the fourth form has been placed in
    // between.
    EXPECT_EQ(w.View().Animator()->CurrentClip(), "hint_bowl");
    // Two openings give two reports; the closing between them gives none.
    EXPECT_EQ(w.Count("hint.click"), 2);
}

}  // namespace
}  // namespace caketest
