// The frying both games share (the burger's main ingredient, the hot dog's sausage): the food
// into the pan, the stove, the turn, the knob and the plate, with the events in order; what a
// child's early or sloppy touches do; and the sizzle, which never outlives its step.
#include <gtest/gtest.h>

#include "FryWorld.h"
#include "MiniGames/General/Frying/FryingPan.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"

namespace frystacktest {
namespace {

using Stage = MiniGames::General::FryingPan::Stage;

// Every TEST_P here runs once per row of kFryGames, each time in a new world with the frying
// window already open. At turns a field name into a path inside that row's window, so one test
// body serves both games. The rows differ in two ways that the tests must branch on: whether the
// food is chosen and salted before the stove, and whether the tap on the pan is reported at once
// or after the turn.
class Frying : public ::testing::TestWithParam<FryGame> {
protected:
    void SetUp() override {
        w = std::make_unique<World>(GetParam().scene);
        w->Open(GetParam().window);
    }
    std::string At(const std::string& field) const { return w->At(GetParam(), field); }
    // Expects a freshly opened step. It stops before the salting, so a test can try the stove too
    // early. Tests that need a lit stove must call Salt themselves when the row salts.
    void ToThePan() {
        if (GetParam().salts) w->Choose(0);
        w->Carry(At("ingredientWrapper"), At("Pan"));
        w->Up();
        w->Wait(0.7f);
    }
    std::vector<std::string> Steps() const { return w->analytics->Steps(GetParam().game); }
    std::unique_ptr<World> w;
};

TEST_P(Frying, TheWholeStepSendsItsEventsInOrderAndOpensTheNextStep) {
    // Covers everything up to the knob, leaving only the carry to the plate, which is done by hand
    // below.
    w->FryUntilOff(GetParam());
    w->Carry(At("ingredientWrapper"), At("Plate"));
    w->Up();
    w->Wait(0.7f);
    std::vector<std::string> expected;
    // The burger's list comes to seven events, these three and the four shared ones, and the hot
    // dog's to five. The whole list is compared, so an extra or repeated event fails as surely as
    // a missing one. Ingredient 0, the default of FryUntilOff, is the one reported as the cutlet.
    if (GetParam().salts) expected = {"choose.main.ingredient.cutlet", "put.on.pan", "add.salt.to.pan"};
    else expected = {"put.on.pan"};
    for (const char* e : {"turn.on.the.stove", "tap.on.pan", "turn.off.the.stove", "put.on.dish"}) expected.push_back(e);
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(w->Top(), "GeneralScene");
    EXPECT_TRUE(w->Find(GetParam().next).IsActiveSelf());
    EXPECT_FALSE(w->Find(GetParam().window).IsActiveSelf());
    EXPECT_FALSE(w->Sizzling());
}

TEST_P(Frying, ADropAwayFromThePanSendsTheFoodHomeAndAStoveTapBeforeItDoesNothing) {
    if (GetParam().salts) w->Choose(0);
    engine::Node& holder = w->Find(At("ingredientWrapper"));
    // Copied after the choice and before the first carry, so it stays the resting place that both
    // failed drops are measured against.
    engine::Vec2 home = holder.WorldPosition();
    // The food is still on the board at this point. The zero count for the stove at the end of the
    // test is what proves that this tap was ignored.
    w->Tap(At("btnActivate"));
    // Beside the pan, and onto the plate (which takes no raw food).
    for (const char* target : {"btnTutorial", "Plate"}) {
        w->Carry(At("ingredientWrapper"), At(target));
        w->Up();
        // Time for the food to travel back, since its position is compared right after, to within
        // half a unit.
        w->Wait(0.7f);
        EXPECT_NEAR(holder.WorldPosition().x, home.x, 0.5f) << target;
        EXPECT_NEAR(holder.WorldPosition().y, home.y, 0.5f) << target;
    }
    EXPECT_TRUE(holder.IsActiveSelf());
    EXPECT_EQ(w->analytics->Count("put.on.pan", GetParam().game), 0);
    EXPECT_EQ(w->analytics->Count("turn.on.the.stove", GetParam().game), 0);
    EXPECT_FALSE(w->Sizzling());
}

TEST_P(Frying, TheStoveWaitsForTheFoodInThePanAndThePanForFryingTime) {
    ToThePan();
    EXPECT_FALSE(w->Find(At("ingredientWrapper")).IsActiveSelf()) << "the food lies in the pan";
    if (GetParam().salts) {
        w->Tap(At("btnActivate"));
        EXPECT_EQ(w->analytics->Count("turn.on.the.stove", GetParam().game), 0) << "the burger salts first";
        w->Salt();
    }
    w->Tap(At("btnActivate"));
    ASSERT_EQ(w->analytics->Count("turn.on.the.stove", GetParam().game), 1);
    EXPECT_TRUE(w->Sizzling());
    EXPECT_TRUE(w->sound->Has("effect", GameSounds::Fry, true, 1.0f));
    EXPECT_FALSE(w->Find(At("btnActivate")).IsActiveSelf());
    // Taps in the first second and a half, and on the knob, do nothing.
    for (int i = 0; i < 4; ++i) {
        // Four waits of 0.3 seconds make 1.2, and the 0.4 after the loop brings the total to 1.6,
        // the same pause FryUntilOff leaves before its turn. Shortening either pause risks a tap
        // that is still ignored when it should count.
        w->Tap(At("panSkeleton"));
        w->Tap(At("btnDeactivate"));
        w->Wait(0.3f);
    }
    EXPECT_EQ(w->analytics->Count("tap.on.pan", GetParam().game), 0);
    EXPECT_EQ(w->analytics->Count("turn.off.the.stove", GetParam().game), 0);
    w->Wait(0.4f);
    w->Tap(At("panSkeleton"));
    // The burger reports the tap at once, the hot dog once the sausage has turned.
    EXPECT_EQ(w->analytics->Count("tap.on.pan", GetParam().game), GetParam().tapAtTap ? 1 : 0);
    EXPECT_EQ(w->Playing(At("panSkeleton")), "flip");
    w->Wait(1.0f);
    EXPECT_EQ(w->analytics->Count("tap.on.pan", GetParam().game), 1);
    EXPECT_EQ(w->Playing(At("panSkeleton")), "fried");
    // A second tap turns nothing; the knob still waits.
    w->Tap(At("panSkeleton"));
    w->Tap(At("btnDeactivate"));
    EXPECT_EQ(w->analytics->Count("tap.on.pan", GetParam().game), 1);
    EXPECT_EQ(w->analytics->Count("turn.off.the.stove", GetParam().game), 0);
    // With the 1.0 second above, this makes 2.6 seconds since the tap that turned the food, a
    // little more than the 2.5 that FryUntilOff waits. The knob was pressed after the first second
    // and did nothing, so the two presses bracket the moment it starts to work.
    w->Wait(1.6f);
    w->Tap(At("btnDeactivate"));
    EXPECT_EQ(w->analytics->Count("turn.off.the.stove", GetParam().game), 1);
    EXPECT_FALSE(w->Sizzling());
}

TEST_P(Frying, TheKnobPulsesGreenWhileItWaitsAndTurnsWhiteWhenPressed) {
    ToThePan();
    if (GetParam().salts) w->Salt();
    auto& knob = w->Get<engine::Image>(At("btnDeactivate"));
    bool tinted = false;
    for (int i = 0; i < 40; ++i) {
        w->Frame();
        // The flag latches over 40 frames because a pulse also passes through paler colours. A
        // single frame with red under 0.9 and green nearly full is enough.
        tinted = tinted || (knob.color.r < 0.9f && knob.color.g > 0.99f);
    }
    EXPECT_TRUE(tinted) << "green before the stove is on";
    w->Tap(At("btnActivate"));
    // Compared exactly, so the pulse has to be stopped and the colour set back, not merely caught
    // near white.
    EXPECT_EQ(knob.color.r, 1);
    EXPECT_EQ(knob.color.b, 1);
}

TEST_P(Frying, AfterTheStoveIsOffThePanIsEmptyAndOnlyADragOntoThePlatePlatesTheFood) {
    w->FryUntilOff(GetParam());
    // This is the same node that was hidden when the food went into the pan. It comes back as the
    // cooked food and is what the child drags to the plate.
    engine::Node& holder = w->Find(At("ingredientWrapper"));
    ASSERT_TRUE(holder.IsActiveSelf()) << "the cooked food shows at the pan";
    auto& pan = w->Skeleton(At("panSkeleton"));
    EXPECT_EQ(w->Playing(At("panSkeleton")), "idle");
    // The pan must lose its skin and both food slots must be empty, otherwise the food would show
    // twice, in the pan and on the holder.
    EXPECT_TRUE(pan.GetSkeleton()->SkinNames().empty());
    for (const char* slot : {"foodRaw", "foodCooked"}) EXPECT_EQ(pan.GetSkeleton()->FindSlot(slot)->attachment, nullptr) << slot;
    EXPECT_NE(w->Get<engine::Image>(At("ingredient")).sprite.find("_cooked"), std::string::npos);
    // Bare taps on the food, quick and slow, never plate it.
    for (int i = 0; i < 3; ++i) {
        w->Tap(At("ingredientWrapper"));
        w->Down(At("ingredientWrapper"));
        w->Wait(0.6f);
        w->Up();
        w->Wait(0.7f);
    }
    // Nor does a drag that ends away from the plate.
    w->Carry(At("ingredientWrapper"), At("btnTutorial"));
    w->Up();
    w->Wait(0.7f);
    EXPECT_EQ(w->analytics->Count("put.on.dish", GetParam().game), 0);
    EXPECT_TRUE(w->Find(GetParam().window).IsActiveSelf());
    w->Carry(At("ingredientWrapper"), At("Plate"));
    w->Up();
    w->Wait(0.7f);
    EXPECT_EQ(w->analytics->Count("put.on.dish", GetParam().game), 1);
    // Picked up again on its way to the plate: nothing more.
    w->Tap(At("ingredientWrapper"));
    EXPECT_EQ(w->analytics->Count("put.on.dish", GetParam().game), 1);
}

TEST_P(Frying, TheSizzleStopsWhenTheChildGoesHomeWhileThePanFries) {
    ToThePan();
    if (GetParam().salts) w->Salt();
    w->Tap(At("btnActivate"));
    ASSERT_TRUE(w->Sizzling());
    w->Tap("GeneralScene/homeButton");
    w->Tap("GeneralScene/returnBtn");
    w->Wait(0.5f);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), GetParam().scene);
    // Sizzling replays the recorded sound calls: a looped Fry effect turns it on and a later
    // "clear" turns it off. Leaving the scene therefore has to send a clear of its own, and a
    // scene that merely disappears would fail.
    EXPECT_FALSE(w->Sizzling()) << "the loop would keep playing over the menu and block every later effect";
}

TEST_P(Frying, TheSizzleStopsWhenTheStepIsHidden) {
    ToThePan();
    if (GetParam().salts) w->Salt();
    w->Tap(At("btnActivate"));
    ASSERT_TRUE(w->Sizzling());
    // Opens the next step directly, without the knob or the plate, so hiding the window is the
    // only thing that can end the loop.
    w->Open(GetParam().next);
    EXPECT_FALSE(w->Sizzling());
}

TEST_P(Frying, TheHintShowsTheStageTheChildIsAt) {
    w->Tap(At("btnTutorial"));
    EXPECT_TRUE(w->Find(At("windowTutorial")).IsActiveSelf());
    // The button is blocked while the hint is open, and closing the hint has to free it again.
    EXPECT_FALSE(w->Get<engine::Button>(At("btnTutorial")).IsInteractable());
    std::string first = w->Find(At("animator")).GetComponent<engine::Animator>()->CurrentClip();
    // The step is untouched here, so the burger's hint asks for a choice of food, while the hot
    // dog's sausage is ready to drag.
    EXPECT_EQ(first, GetParam().salts ? "hint_select" : "hint_drag");
    w->Tap(At("btnCloseTutorial"));
    EXPECT_FALSE(w->Find(At("windowTutorial")).IsActiveSelf());
    EXPECT_TRUE(w->Get<engine::Button>(At("btnTutorial")).IsInteractable());
    EXPECT_EQ(w->analytics->Count("hint.click", GetParam().game), 1);
}

// The scene name becomes the suffix of each test's name. GoogleTest requires these to be unique
// and made of letters, digits and underscores, so a new row needs a scene name of that kind.
INSTANTIATE_TEST_SUITE_P(BothGames, Frying, ::testing::ValuesIn(kFryGames),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace frystacktest
