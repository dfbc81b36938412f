// The whole step played through its template with a finger, stage by stage, in each game
// that has it.
#include <gtest/gtest.h>

#include "HotdogStepWorld.h"

namespace mixingtest {
namespace {

// The empty fixture only carries the Step type; each test builds its own StepWorld from TypeParam,
// so another game joins by being added to Steps.
template <class Step>
class MixingPlaythrough : public ::testing::Test {};
using Steps = ::testing::Types<HotdogStep, BurgerStep>;
TYPED_TEST_SUITE(MixingPlaythrough, Steps);

TYPED_TEST(MixingPlaythrough, StartOpensTheStepAndTheOverlayWithMusicAndSelection) {
    StepWorld<TypeParam> w;
    // Both windows are already open here, because StepWorld's constructor runs the controller's
    // Initialize and one frame.
    EXPECT_EQ(w.opened, (std::vector<std::string>{TypeParam::kWindow, "MiniGames::Ui::Windows::GeneralSceneWindow"}));
    ASSERT_FALSE(w.sounds->calls.empty());
    EXPECT_EQ(w.sounds->calls.front().channel, "music");
    EXPECT_EQ(w.sounds->calls.front().clip, TypeParam::kMusic);
    EXPECT_FLOAT_EQ(w.sounds->calls.front().volume, 0.6f);
    EXPECT_EQ(w.select->IsHotDog().Value(), (std::is_same_v<TypeParam, HotdogStep>));
    EXPECT_EQ(w.select->IsBurger().Value(), (std::is_same_v<TypeParam, BurgerStep>));
    EXPECT_FALSE(w.select->IsCake().Value());
    EXPECT_EQ(w.view->state.startAnim, 7);
    EXPECT_EQ(w.view->state.endAnim, 8);
    EXPECT_FLOAT_EQ(w.view->state.scaleFactor, 0.75f);
}

// The stages share one world, and a finished stage lifts the mask of a later one, so their order
// cannot change. DoPourFlour also needs the finger that DoScoop leaves down.
TYPED_TEST(MixingPlaythrough, EveryStageInTurnEndsWithTheNextStepRequested) {
    StepWorld<TypeParam> w;
    w.DoSugar();
    EXPECT_EQ(w.view->state.countTutorial, 1);
    w.DoSalt();
    EXPECT_EQ(w.view->state.countTutorial, 2);
    w.DoJug();
    EXPECT_EQ(w.view->state.countTutorial, 3);
    for (int i = 0; i < 3; ++i) w.DoEgg(i);
    EXPECT_EQ(w.view->state.countTutorial, 4);
    w.DoButter();
    EXPECT_EQ(w.view->state.countTutorial, 5);
    w.DoScoop();
    EXPECT_EQ(w.view->state.countTutorial, 6);
    w.DoPourFlour();
    EXPECT_EQ(w.view->state.countTutorial, 7);
    ASSERT_TRUE(w.Element("spoonSkeleton").IsActiveSelf());
    w.Down("spoonSkeleton");
    // At most 40 turns of 16 frames, so a bowl that does not finish still ends the loop; the
    // spoon's disappearance is the normal way out.
    for (int turn = 0; turn < 40 && w.Element("spoonSkeleton").IsActiveSelf(); ++turn) {
        engine::Vec2 c = w.ScreenOf(w.Element("circleBG"));
        for (int i = 1; i <= 16; ++i) {
            float a = 6.2831853f * float(i) / 16;
            w.MoveTo(c + engine::Vec2{120 * std::cos(a), 60 * std::sin(a)}, w.kFrame);
        }
    }
    w.Up();
    w.Wait(1.5f);
    // Comparing the whole list checks order and repeats at once, and an event with another game's
    // name would show up as "?".
    EXPECT_EQ(w.analytics->actions,
              (std::vector<std::string>{"use.sugar", "use.salt", "use.water", "add.egg.1", "add.egg.2", "add.egg.3",
                                        "cut.butter", "take.flour", "add.flour", "spoon.mix"}));
    // Fatal, since the lines below index into the list: two windows from the start, two from the
    // end.
    ASSERT_EQ(w.opened.size(), 4u);
    EXPECT_EQ(w.opened[2], TypeParam::kNext);
    EXPECT_EQ(w.opened[3], "MiniGames::Ui::Windows::GeneralSceneWindow");
}

}  // namespace
}  // namespace mixingtest
