// The mixing step of every game, run over all five: each stage in turn, the shake rule at every
// frame rate for every shaker, the jug's half rule for every jug, the butter cut, the eggs'
// fade, the spoon's pour, the stirring, the start and the hint. A game that gets any of these
// wrong fails here under its own name.
#include <gtest/gtest.h>

#include "MixingGames.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace mixingtest {
namespace {

// The fixture is empty; it only carries the game's step type, which each test passes to GameWorld.
// A type added to Games is run through all the tests below.
template <class Step>
class EveryGameMixing : public ::testing::Test {};
using Games = ::testing::Types<HotdogStep, BurgerStep, CakeStep, PizzaStep, IcecreamStep>;
TYPED_TEST_SUITE(EveryGameMixing, Games);

constexpr float kFrameRates[] = {30, 60, 120};

// Plays the whole game in one world. The complete list of events is compared after each stage, so
// an event that is early, repeated or out of order fails at the stage that caused it.
TYPED_TEST(EveryGameMixing, EveryStageInTurnReportsItselfUnlocksTheNextAndTheLastOpensTheNextStep) {
    GameWorld<TypeParam> w;
    std::vector<std::string> expected;
    for (const StageRow& s : w.row.stages) {
        SCOPED_TRACE(s.events.front());
        // The element named by unmasks covers the next stage: it is active until this stage is
        // done and must be gone right after. Stages that uncover nothing leave the name empty.
        if (!s.unmasks.empty()) {
            EXPECT_TRUE(w.Element(s.unmasks).IsActiveSelf()) << "locked until its turn";
        }
        w.Play(s);
        expected.insert(expected.end(), s.events.begin(), s.events.end());
        // Fatal, because later stages build on this one and would only repeat the failure.
        ASSERT_EQ(w.analytics->actions, expected);
        if (!s.unmasks.empty()) {
            EXPECT_FALSE(w.Element(s.unmasks).IsActiveSelf());
        }
    }
    // Two windows were opened at the start, so the next step and its general window are at
    // positions 2 and 3.
    ASSERT_EQ(w.opened.size(), 4u);
    EXPECT_EQ(w.opened[2], TypeParam::kNext);
    EXPECT_EQ(w.opened[3], "MiniGames::Ui::Windows::GeneralSceneWindow");
}

TYPED_TEST(EveryGameMixing, StartsItsMusicSelectionAndWindowsInItsOwnOrder) {
    GameWorld<TypeParam> w;
    ASSERT_EQ(w.opened.size(), 2u);
    EXPECT_EQ(w.opened[0], TypeParam::kWindow);
    EXPECT_EQ(w.opened[1], "MiniGames::Ui::Windows::GeneralSceneWindow");
    ASSERT_EQ(w.sounds->calls.size(), 1u);
    EXPECT_EQ(w.sounds->calls[0].channel, "music");
    EXPECT_EQ(w.sounds->calls[0].clip, w.row.music);
    EXPECT_FLOAT_EQ(w.sounds->calls[0].volume, w.row.volume);
    // soundsAtOpen holds how many sounds had been started when each window opened: 1 at the first
    // window means the music came before it, 0 that it came after.
    EXPECT_EQ(w.soundsAtOpen[0], w.row.musicFirst ? 1u : 0u);
    // At most one of the three flags may be set; a game whose selection is None must leave all of
    // them false.
    EXPECT_EQ(w.select->IsHotDog().Value(), w.row.selected == Selected::HotDog);
    EXPECT_EQ(w.select->IsBurger().Value(), w.row.selected == Selected::Burger);
    EXPECT_EQ(w.select->IsCake().Value(), w.row.selected == Selected::Cake);
    EXPECT_EQ(w.selectedAtOpen[0], w.row.selected != Selected::None) << "the selection comes before the windows";
}

// Works in two passes for each stage: the trigger is first fired by hand to learn which clip it
// plays, then the hint button is pressed and must lead to the same clip. No clip name has to be
// written down in the test.
TYPED_TEST(EveryGameMixing, EachStageShowsItsOwnHint) {
    GameWorld<TypeParam> w;
    engine::Animator* animator = w.HintAnimator();
    for (size_t stage = 0; stage < w.row.hints.size(); ++stage) {
        SCOPED_TRACE(w.row.hints[stage]);
        // What the stage's trigger plays, fired by hand in the open panel.
        w.HintPanel()->SetActive(true);
        animator->Stop();
        if (w.row.hintIdleFirst) animator->SetTrigger("IsIdle");
        ASSERT_TRUE(animator->SetTrigger(w.row.hints[stage])) << "the template binds the trigger";
        std::string clip = animator->CurrentClip();
        ASSERT_NE(clip, "");
        // Stopped and closed again, so the clip found after the press can only come from the
        // button.
        animator->Stop();
        w.HintPanel()->SetActive(false);

        // The tutorial counter is set directly, which selects the stage's hint without playing the
        // stages before it.
        w.view->state.countTutorial = int(stage);
        w.HintButton()->Press();
        w.Frame();
        EXPECT_TRUE(w.HintPanel()->IsActiveSelf());
        EXPECT_EQ(animator->CurrentClip(), clip);
        w.Element(w.row.hintClose).template GetComponent<engine::Button>()->Press();
        w.Frame();
        EXPECT_FALSE(w.HintPanel()->IsActiveSelf());
    }
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "hint.click"),
              int(w.row.hints.size()));
}

// ---- shakers -------------------------------------------------------------------------------

// A shake is strokes of the finger down and up again, each in one frame, at a finger speed.
template <class W>
void ShakeAt(W& w, float pxPerSecond, float seconds, float dt) {
    // A stroke takes two frames, one down and one up, so the count is the time divided by 2 * dt,
    // with at least one stroke. At 60 fps, 1000 px/s for 3 seconds is about 90 strokes of 16.7 px.
    w.Strokes(pxPerSecond * dt, std::max(1, int(seconds / (2 * dt))), dt);
}

// The two speeds lie on either side of the limit, 1000 below and 1400 above. At 1400 px/s a frame
// covers about 47 px at 30 fps but only 12 px at 120 fps, so a rule that compared the distance per
// frame without dividing by its time would fail at some rate.
TYPED_TEST(EveryGameMixing, EveryShakerCountsOnlyStrokesFasterThan1200PxPerSecondAtAnyFrameRate) {
    ForEachStage<TypeParam>(Kind::Shake, [](size_t stage, const StageRow& s) {
        for (float fps : kFrameRates) {
            SCOPED_TRACE(s.element + " at " + std::to_string(int(fps)) + " fps");
            float dt = 1 / fps;
            // A new world for each rate, so strokes counted at one rate cannot help to finish the
            // stage at the next.
            GameWorld<TypeParam> w;
            w.PlayTo(stage);
            w.Carry(s.element, "SaltColider");
            w.Wait(0.3f, dt);
            ShakeAt(w, 1000, 3, dt);
            EXPECT_FALSE(Sent(w, s.events.front())) << "too slow to count";
            ShakeAt(w, 1400, 1.5f, dt);
            EXPECT_TRUE(Sent(w, s.events.front()));
            w.Up();
        }
    });
}

TYPED_TEST(EveryGameMixing, EveryShakerSoundsItsOwnClipAndOnlyOverTheBowl) {
    ForEachStage<TypeParam>(Kind::Shake, [](size_t stage, const StageRow& s) {
        GameWorld<TypeParam> w;
        w.PlayTo(stage);
        // Picks the clip this shaker must not play: Shiver for a sugar shaker, Sugar for the rest.
        GameSounds other = s.clip == GameSounds::Sugar ? GameSounds::Shiver : GameSounds::Sugar;
        // Counts are taken as a baseline, because the stages played to get here may already have
        // used the same clips.
        int own = w.sounds->Count("effect", s.clip, 1), others = w.sounds->Count("effect", other, 1);
        // Shaken away from the bowl: nothing.
        w.Down(s.element);
        w.MoveBy({0, 300}, 0.3f);
        // These strokes are as long as the ones over the bowl and there are more of them, so only
        // the place can explain why nothing counts.
        w.Strokes(40, 20);
        EXPECT_FALSE(Sent(w, s.events.front()));
        EXPECT_EQ(w.sounds->Count("effect", s.clip, 1), own);
        // Over the bowl: its own sound, and the stage ends.
        w.MoveTo("SaltColider", 0.4f);
        w.Wait(0.3f);
        w.Strokes(40, 14);
        EXPECT_GT(w.sounds->Count("effect", s.clip, 1), own);
        EXPECT_EQ(w.sounds->Count("effect", other, 1), others);
        EXPECT_TRUE(Sent(w, s.events.front()));
        w.Up();
    });
}

TYPED_TEST(EveryGameMixing, AStrokeBackUpLetsTheNextSoundUnlessTheShakeEndedSilencedTheBurst) {
    ForEachStage<TypeParam>(Kind::Shake, [](size_t stage, const StageRow& s) {
        GameWorld<TypeParam> w;
        w.PlayTo(stage);
        w.Carry(s.element, "SaltColider");
        w.Wait(0.6f);
        // The latch may still hold the last stroke of the shaker before (the two share it).
        w.MoveBy({0, 40});
        // The count is taken after the upward move, which frees the latch, so the next downward
        // stroke is sure to be a first one.
        int sounds = w.sounds->Count("effect", s.clip, 1);
        w.MoveBy({0, -40});
        EXPECT_EQ(w.sounds->Count("effect", s.clip, 1), sounds + 1) << "the first stroke of a burst sounds";
        w.MoveBy({0, 40});
        w.Wait(1.0f);  // the shake plays to its end
        w.MoveBy({0, -40});
        // Without muting, the second downward stroke sounds too, giving 2 in all. In a game with
        // shakeEndMutes the end of the shake silences the rest of the burst, so it stays at 1.
        EXPECT_EQ(w.sounds->Count("effect", s.clip, 1), sounds + (s.shakeEndMutes ? 1 : 2));
        w.Up();
    });
}

TYPED_TEST(EveryGameMixing, AFinishedShakerPickedUpAgainStaysHome) {
    ForEachStage<TypeParam>(Kind::Shake, [](size_t stage, const StageRow& s) {
        GameWorld<TypeParam> w;
        // Plays one stage further, so this shaker has already finished when it is picked up.
        w.PlayTo(stage + 1);
        // Measured after the stage, so the test compares with where the finished shaker rests.
        engine::Vec2 home = w.Element(s.element).WorldPosition();
        size_t events = w.analytics->actions.size();
        w.Down(s.element);
        w.MoveBy({0, 12});
        w.MoveTo("SaltColider", 0.4f);
        w.Strokes(40, 14);
        w.Up();
        w.Wait(0.6f);
        engine::Vec2 now = w.Element(s.element).WorldPosition();
        EXPECT_NEAR(now.x, home.x, 1);
        EXPECT_NEAR(now.y, home.y, 1);
        EXPECT_EQ(w.analytics->actions.size(), events) << "reported once";
    });
}

// ---- jugs ----------------------------------------------------------------------------------

TYPED_TEST(EveryGameMixing, EveryJugLiftedBeforeHalfStopsThereAndASecondPourEndsIt) {
    ForEachStage<TypeParam>(Kind::Pour, [](size_t stage, const StageRow& s) {
        GameWorld<TypeParam> w;
        w.PlayTo(stage);
        Skeleton* jug = w.SkeletonOf(s.element);
        engine::Vec2 home = w.Element(s.element).WorldPosition();
        // The two clips tell the pours apart: WaterLong starts a pour from a full jug and Water
        // the rest from a half-full one. Both are counted from here, since an earlier jug may have
        // played them.
        int fullPours = w.sounds->Count("effect", GameSounds::WaterLong, 1);
        int restPours = w.sounds->Count("effect", GameSounds::Water, 1);
        w.Carry(s.element, "Bowl");
        // Lifted as soon as the jug arrives, well before half. The pour still runs on to the half
        // mark, and the wait covers that and the way home.
        w.Up();
        w.Wait(2.5f);
        EXPECT_FALSE(Sent(w, s.events.front()));
        // Entry 1 of the jug is the half-full state and entry 2, checked below, the empty one. At
        // half it must still accept touches, or the second pour could not begin.
        EXPECT_EQ(w.AnimationOf(jug), w.Entry(jug, 1)) << "home, half full";
        EXPECT_TRUE(jug->raycastTarget);
        EXPECT_NEAR(w.Element(s.element).WorldPosition().y, home.y, 1);
        EXPECT_EQ(w.Bowl()->TimeScale(), 0) << "the filling waits";
        // The cover over the next stage stays until the jug is empty; half a pour unlocks nothing.
        EXPECT_TRUE(w.Element(s.unmasks).IsActiveSelf());
        EXPECT_EQ(w.sounds->Count("effect", GameSounds::WaterLong, 1), fullPours + 1);

        w.Carry(s.element, "Bowl");
        w.Up();
        w.Wait(2.5f);
        EXPECT_TRUE(Sent(w, s.events.front()));
        EXPECT_EQ(w.sounds->Count("effect", GameSounds::Water, 1), restPours + 1) << "the rest of the pour";
        EXPECT_EQ(w.AnimationOf(jug), w.Entry(jug, 2)) << "empty";
        // An empty jug no longer takes touches, so it cannot be poured a third time.
        EXPECT_FALSE(jug->raycastTarget);
        EXPECT_FALSE(w.Element(s.unmasks).IsActiveSelf());
    });
}

TYPED_TEST(EveryGameMixing, EveryJugHeldPastHalfPoursEverythingAndThenStaysHome) {
    ForEachStage<TypeParam>(Kind::Pour, [](size_t stage, const StageRow& s) {
        GameWorld<TypeParam> w;
        w.PlayTo(stage);
        engine::Vec2 home = w.Element(s.element).WorldPosition();
        int restPours = w.sounds->Count("effect", GameSounds::Water, 1);
        w.Carry(s.element, "Bowl");
        w.Wait(3.5f);
        EXPECT_TRUE(Sent(w, s.events.front())) << "the finger kept down";
        // Passing the half mark with the finger down continues the same pour, so the clip for the
        // rest must not start.
        EXPECT_EQ(w.sounds->Count("effect", GameSounds::Water, 1), restPours) << "one pour";
        // The finger still down drags nothing home.
        w.MoveBy({200, 0}, 0.3f);
        w.Up();
        w.Wait(0.6f);
        engine::Vec2 now = w.Element(s.element).WorldPosition();
        // Compared with the position before the pour: the sideways drag of 200 px must have left
        // no trace, within 1 px.
        EXPECT_NEAR(now.x, home.x, 1);
        EXPECT_NEAR(now.y, home.y, 1);
    });
}

// ---- eggs ----------------------------------------------------------------------------------

TYPED_TEST(EveryGameMixing, ACrackedEggFadesOverItsGamesTime) {
    // The suite instantiates each test for each game, so a game without the ingredient skips it
    // instead of failing.
    if (!GameWorld<TypeParam>::Has(Kind::Eggs)) GTEST_SKIP() << "no eggs in this game";
    GameWorld<TypeParam> w;
    w.PlayTo(w.StageOf(Kind::Eggs));
    Skeleton* egg = w.SkeletonOf("eggsAnim0");
    w.Carry("eggsAnim0", "Bowl");
    w.Up();
    // Waits for the first frame on which the egg is less than opaque. The limit of 300 frames
    // keeps a fade that never starts from hanging the test.
    for (int i = 0; i < 300 && egg->color.a >= 1; ++i) w.Frame();
    ASSERT_LT(egg->color.a, 1) << "the crack played and the fade began";
    // Starts at 1 because the frame that first lowered the alpha is already part of the fade. The
    // fade ends when the egg is deactivated, and the tolerance is three frames.
    int frames = 1;
    for (; frames < 600 && w.Element("eggsAnim0").IsActiveSelf(); ++frames) w.Frame();
    EXPECT_NEAR(float(frames) * w.kFrame, w.row.eggFadeSeconds, 3 * w.kFrame);
}

TYPED_TEST(EveryGameMixing, OtherEggsWaitWhileOneCracks) {
    if (!GameWorld<TypeParam>::Has(Kind::Eggs)) GTEST_SKIP() << "no eggs in this game";
    GameWorld<TypeParam> w;
    w.PlayTo(w.StageOf(Kind::Eggs));
    w.Carry("eggsAnim0", "Bowl");
    w.Up();
    w.Wait(0.2f);
    // While the first egg cracks the other two must ignore touches, which keeps two eggs from
    // being cracked at once. By 1.8 seconds after the release they must accept them again.
    for (int i = 1; i < 3; ++i) EXPECT_FALSE(w.SkeletonOf("eggsAnim" + std::to_string(i))->raycastTarget);
    w.Wait(1.6f);
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(w.SkeletonOf("eggsAnim" + std::to_string(i))->raycastTarget);
}

// ---- butter --------------------------------------------------------------------------------

TYPED_TEST(EveryGameMixing, ButterReleasedBeforeTheBowlGoesHome) {
    if (!GameWorld<TypeParam>::Has(Kind::Butter)) GTEST_SKIP() << "no butter in this game";
    GameWorld<TypeParam> w;
    w.PlayTo(w.StageOf(Kind::Butter));
    engine::Vec2 home = w.Element("butter").WorldPosition();
    w.Down("butter");
    w.MoveBy({0, 12});
    w.MoveBy({-150, 150}, 0.3f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_NEAR(w.Element("butter").WorldPosition().x, home.x, 1);
    EXPECT_NEAR(w.Element("butter").WorldPosition().y, home.y, 1);
    // The wrapper only appears once the butter has landed, so it must still be hidden after an
    // early release.
    EXPECT_FALSE(w.Element("butterWrapper").IsActiveSelf());
}

TYPED_TEST(EveryGameMixing, OnlyAFastDownwardSwipeCutsTheButterAtAnyFrameRate) {
    if (!GameWorld<TypeParam>::Has(Kind::Butter)) GTEST_SKIP() << "no butter in this game";
    for (float fps : kFrameRates) {
        SCOPED_TRACE(std::to_string(int(fps)) + " fps");
        float dt = 1 / fps;
        GameWorld<TypeParam> w;
        w.PlayTo(w.StageOf(Kind::Butter));
        w.LandButter();
        ASSERT_TRUE(w.Element("butterWrapper").IsActiveSelf());
        w.Down("halfButter");
        w.MoveBy({12, 0}, dt);
        // Each trial swipe begins from this point, so the finger does not drift off the butter.
        engine::Vec2 start = w.finger;
        // Positive y is up. The first three swipes are fast enough but point the wrong way; the
        // last points down but is too slow.
        for (engine::Vec2 v : {engine::Vec2{1500, 0}, engine::Vec2{-1500, 0}, engine::Vec2{0, 1500},
                               engine::Vec2{0, -1000}}) {
            for (int i = 0; i < 4; ++i) w.MoveBy(v * dt, dt);
            // The return must not count as a cut either. At 30 fps the upward swipe covers 4 * 50
            // = 200 px, and coming back down in 0.6 seconds is about 333 px/s, far slower than the
            // 1000 already refused.
            w.MoveTo(start, 0.6f, dt);  // back slowly
        }
        EXPECT_FALSE(Sent(w, "cut.butter")) << "sideways, upward and slow swipes leave it whole";
        w.MoveBy({0, -1400 * dt}, dt);
        w.MoveBy({0, -1400 * dt}, dt);
        EXPECT_TRUE(Sent(w, "cut.butter"));
        w.Up();
        // Two fast frames and a release still make a single cut.
        EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "cut.butter"), 1);
    }
}

// ---- flour ---------------------------------------------------------------------------------

TYPED_TEST(EveryGameMixing, AFullSpoonTakenOutOfTheBowlKeepsItsFlourUntilItComesBack) {
    // Follows the spoon through its animation entries: 2 is full and 3 is pouring. Leaving the
    // bowl in the middle of a pour has to bring it back from 3 to 2.
    if (!GameWorld<TypeParam>::Has(Kind::Flour)) GTEST_SKIP() << "no flour in this game";
    GameWorld<TypeParam> w;
    const StageRow& s = w.row.stages[w.StageOf(Kind::Flour)];
    w.PlayTo(w.StageOf(Kind::Flour));
    Skeleton* spoon = w.SkeletonOf(s.element);
    w.Carry(s.element, "Flour");
    w.Wait(1.8f);
    // The flour stage reports two events, the first when the spoon is filled and the second when
    // it has been emptied into the bowl.
    EXPECT_TRUE(Sent(w, s.events[0]));
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 2)) << "full";
    w.MoveTo("Bowl", 0.4f);
    // Long enough for the pour to begin but not to end, so the spoon leaves while it still holds
    // its flour.
    w.Wait(0.1f);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 3)) << "pouring";
    w.LeaveBowl();
    w.Wait(1.5f);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 2)) << "still full";
    // Matched by prefix, so no event beginning with add.flour can slip through.
    EXPECT_FALSE(SentStartingWith(w, "add.flour"));
    w.MoveTo("Bowl", 0.4f);
    // This time the spoon stays over the bowl until the pour is complete.
    w.Wait(1.5f);
    EXPECT_TRUE(Sent(w, s.events[1]));
    w.Up();
}

// ---- stirring ------------------------------------------------------------------------------

TYPED_TEST(EveryGameMixing, TheBowlAndItsSoundMoveOnlyWhileTheSpoonIsStirred) {
    GameWorld<TypeParam> w;
    w.PlayTo(w.StageOf(Kind::Stir));
    // The spoon is not ready as soon as the stage begins, and pressing it too early would make the
    // checks below meaningless.
    ASSERT_TRUE(WaitForTheStirringSpoon(w));
    Skeleton* bowl = w.Bowl();
    EXPECT_EQ(bowl->TimeScale(), 0) << "waits for the spoon";
    w.Down("spoonSkeleton");
    float angle = 0;
    Stir(w, 10, angle);
    EXPECT_EQ(bowl->TimeScale(), 1);
    // The sound is resumed and paused, not started anew, so the last recorded call shows which
    // state it is in.
    EXPECT_EQ(w.sounds->calls.back().channel, "resume");
    w.Up();
    // Checked with no frame in between: letting go must stop the bowl and its sound at once.
    EXPECT_EQ(bowl->TimeScale(), 0);
    EXPECT_EQ(w.sounds->calls.back().channel, "pause");
    // The stirring so far is too short to finish the stage, so the stop above comes from the
    // release and not from the end of the stage.
    EXPECT_FALSE(Sent(w, "spoon.mix"));
    w.Down("spoonSkeleton");
    Stir(w, 5, angle);
    EXPECT_EQ(bowl->TimeScale(), 1) << "resumed by the next drag";
    w.Up();
}

}  // namespace
}  // namespace mixingtest
