// The edge cases of the mixing step that a child meets: how shaking counts, the jug's pour
// protocol, the eggs' bowl animations, the butter, the flour spoon, stirring and the hint.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "HotdogStepWorld.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mixingtest {
namespace {

// Finds the action anywhere in the history, so true does not tell how often it was sent.
bool Sent(const HotdogStepWorld& w, const std::string& action) {
    auto& a = w.analytics->actions;
    return std::find(a.begin(), a.end(), action) != a.end();
}

int Shivers(const HotdogStepWorld& w) { return w.sounds->Count("effect", GameSounds::Shiver, 1); }

// Runs frames and lists the bowl's animations in the order they played.
std::vector<std::string> BowlDuring(HotdogStepWorld& w, float seconds) {
    std::vector<std::string> seen;
    for (float t = 0; t < seconds; t += w.kFrame) {
        w.Frame();
        std::string now = w.BowlAnimation();
        // Records changes only: an animation that lasts many frames gives one entry, so neighbours
        // in the list followed each other directly. One that restarts under the same name merges
        // into a single entry.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    return seen;
}

// Carrying the sugar over the bowl sets up entry 0 with its time scale at 0, so the animation is
// in place but does not advance. The first downward move sets the scale to 1.
TEST(HotdogFirstShaking, FirstDragPreparesThePausedSugarAnimation) {
    HotdogStepWorld w;
    w.Carry("sugar", "SaltColider");
    EXPECT_EQ(w.BowlAnimation(), w.Entry(w.Bowl(), 0));
    EXPECT_EQ(w.Bowl()->TimeScale(), 0);
    w.MoveBy({0, -40});
    EXPECT_EQ(w.Bowl()->TimeScale(), 1);
}

// Per-frame vertical movements of the finger over the bowl, and what they must give.
struct StrokeCase {
    const char* name;
    std::vector<float> dys;
    int sounds;
    int countedFrames;
};

// A downward move of 20 pixels adds its frame to the progress and 19 does not; an upward move of
// 20 re-arms the sound and 10 does not. For -40, 10, -40, 10, -40 the three downward frames count,
// but the 10s are too small to re-arm, so one sound plays.
TEST(HotdogFirstShaking, SoundLatchAndProgressFollowTheStrokes) {
    const StrokeCase cases[] = {
        {"upward only", {40, 40, 40, 40}, 0, 0},
        {"too small downward", {-15, -19, -15}, 0, 0},
        {"a run of downward strokes", {-40, -40, -40}, 1, 3},
        {"an upward stroke re-arms the sound", {-40, 40, -40, 40, -40}, 3, 3},
        {"a small upward move does not", {-40, 10, -40, 10, -40}, 1, 3},
        {"exactly twenty pixels count both ways", {-20, 20, -20}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HotdogStepWorld w;
        w.Carry("sugar", "SaltColider");
        // Without contact with the bowl the strokes would give nothing, and the cases that expect
        // zero would pass for the wrong reason.
        ASSERT_TRUE(w.view->state.isAction);
        for (float dy : c.dys) w.MoveBy({0, dy});
        EXPECT_EQ(Shivers(w), c.sounds);
        // Progress grows by 10 per second of counted frames, so three frames must give 30 *
        // kFrame; the tolerance covers the float sum.
        EXPECT_NEAR(w.view->state.countSugar, c.countedFrames * 10 * w.kFrame, 1e-4);
    }
}

TEST(HotdogFirstShaking, ShakingAwayFromTheBowlAddsNothing) {
    HotdogStepWorld w;
    w.Down("sugar");
    w.MoveBy({0, 60});
    ASSERT_FALSE(w.view->state.isAction);
    // More strokes than the 14 with which DoSugar finishes the stage, so a zero comes from the
    // place and not from too little shaking.
    w.Strokes(40, 20);
    EXPECT_EQ(w.view->state.countSugar, 0);
    EXPECT_EQ(Shivers(w), 0);
    EXPECT_FALSE(Sent(w, "use.sugar"));
}

TEST(HotdogFirstShaking, ProgressCountsFrameTimeWhateverTheFrameRate) {
    // 0.2 s worth of frames with a downward stroke, however many frames that is.
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        float dt = 1 / fps;
        // Rounded rather than cut, so that float error cannot lose a frame: 6 at 30 fps, 12 at 60
        // and 24 at 120.
        int needed = int(std::lround(0.2f * fps));
        HotdogStepWorld w;
        w.Carry("sugar", "SaltColider");
        // One stroke short: at 30 fps, 5 strokes give 5 * 10 / 30, about 1.67, while 0.2 s is
        // worth 2.
        w.Strokes(40, needed - 1, dt);
        EXPECT_FALSE(Sent(w, "use.sugar"));
        // Two strokes instead of one put the sum clearly past 2, at about 2.33 for 30 fps, so the
        // result does not hang on rounding.
        w.Strokes(40, 2, dt);
        EXPECT_TRUE(Sent(w, "use.sugar"));
        EXPECT_TRUE(w.view->state.isSugar);
        EXPECT_FALSE(w.Element("maskSalt0").IsActiveSelf());
        EXPECT_EQ(w.view->state.countTutorial, 1);
    }
}

TEST(HotdogFirstShaking, SaltPlaysItsOwnSoundAndShakeAnimation) {
    HotdogStepWorld w;
    w.DoSugar();
    int sugarSounds = w.sounds->Count("effect", GameSounds::Sugar, 1), shivers = Shivers(w);
    w.Carry("saltAnim", "SaltColider");
    w.Wait(0.4f);
    EXPECT_EQ(w.AnimationOf(w.view->elements.saltAnim), w.Entry(w.view->elements.saltAnim, 1));
    // The sound latch is shared with the sugar, whose last stroke went down.
    w.MoveBy({0, -40});
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Sugar, 1), sugarSounds);
    // The silent stroke still starts the shake, so the animation does not depend on the sound
    // latch.
    EXPECT_EQ(w.AnimationOf(w.view->elements.saltAnim), w.Entry(w.view->elements.saltAnim, 2));
    // Up by 40 re-arms the latch, so the stroke down after it is the salt's first to sound.
    w.MoveBy({0, 40});
    w.MoveBy({0, -40});
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Sugar, 1), sugarSounds + 1);
    EXPECT_EQ(Shivers(w), shivers) << "the shiver is the sugar's";
    w.Strokes(40, 14);
    EXPECT_TRUE(Sent(w, "use.salt"));
    EXPECT_FALSE(w.Element("masWater0").IsActiveSelf());
    EXPECT_FALSE(w.view->elements.saltAnim->raycastTarget);
}

TEST(HotdogFirstShaking, AFinishedShakerPickedUpAgainStaysPut) {
    HotdogStepWorld w;
    w.DoSugar();
    engine::Node& sugar = w.Element("sugar");
    engine::Vec2 home = sugar.WorldPosition();
    int shivers = Shivers(w);
    w.Down("sugar");
    w.MoveBy({0, 40});
    w.MoveTo("SaltColider", 0.4f);
    w.Strokes(40, 6);
    // Checked while the finger is still down, so a glide home after lifting cannot hide a drag.
    EXPECT_NEAR(sugar.WorldPosition().x, home.x, 1e-3);
    EXPECT_NEAR(sugar.WorldPosition().y, home.y, 1e-3);
    EXPECT_EQ(Shivers(w), shivers);
    w.Up();
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "use.sugar"), 1);
}

// ---- jug -----------------------------------------------------------------------------------

struct JugWorld : HotdogStepWorld {
    // The worlds built on this one play the stages before their own in the constructor. Base
    // constructors run first, so the stages come in the order that lifts the masks.
    JugWorld() {
        DoSugar();
        DoSalt();
    }
};

// A pour has two halves. Lifting early brings the jug home half full and leaves the bowl's filling
// paused at entry 4; a second carry plays jug entry 4 and lets that same filling run on to its
// end. The water is reported after that.
TEST(HotdogFirstJug, LiftingBeforeHalfStopsThePourAndASecondPourResumesIt) {
    JugWorld w;
    w.Carry("waterAnim", "Bowl");
    ASSERT_TRUE(w.view->state.isAnimation) << "the jug touched the bowl";
    w.Up();
    w.Wait(2.5f);
    Skeleton* jug = w.view->elements.jug;
    EXPECT_EQ(w.AnimationOf(jug), w.Entry(jug, 1)) << "back home, half full";
    EXPECT_TRUE(w.view->state.isEventHalf);
    EXPECT_FALSE(w.view->state.isAnimation);
    EXPECT_TRUE(jug->raycastTarget);
    EXPECT_EQ(w.BowlAnimation(), w.Entry(w.Bowl(), 4));
    EXPECT_EQ(w.Bowl()->TimeScale(), 0) << "the filling waits";
    // Kept to show that the second pour continues this very entry; a restarted animation would be
    // another entry with its time back near zero.
    auto filling = w.Bowl()->Animation().Current();
    float pausedAt = filling->AnimationTime();
    EXPECT_GT(pausedAt, 0);
    EXPECT_FALSE(Sent(w, "use.water"));
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Water, 0), 1);

    w.Carry("waterAnim", "Bowl");
    EXPECT_EQ(w.AnimationOf(jug), w.Entry(jug, 4));
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Water, 1), 1);
    w.Up();
    w.Wait(0.7f);
    EXPECT_EQ(w.Bowl()->Animation().Current(), filling) << "the same filling goes on";
    EXPECT_GT(filling->AnimationTime(), pausedAt);
    w.Wait(1.5f);
    EXPECT_TRUE(Sent(w, "use.water"));
    EXPECT_EQ(w.AnimationOf(jug), w.Entry(jug, 2)) << "empty";
    EXPECT_FALSE(jug->raycastTarget);
    EXPECT_FALSE(w.Element("maskEggs0").IsActiveSelf());
    EXPECT_FALSE(w.view->state.isEventHalf);
}

TEST(HotdogFirstJug, AfterHalfLiftingNoLongerStopsThePour) {
    JugWorld w;
    w.Carry("waterAnim", "Bowl");
    w.Wait(1.4f);
    ASSERT_TRUE(w.view->state.isEventHalf);
    w.Up();
    w.Wait(1.5f);
    EXPECT_TRUE(Sent(w, "use.water"));
    EXPECT_EQ(w.view->state.countTutorial, 3);
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::WaterLong, 1), 1);
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Water, 1), 0) << "no second pour";
}

TEST(HotdogFirstJug, PouredOutJugStaysHomeUnderAFingerStillDown) {
    JugWorld w;
    w.Carry("waterAnim", "Bowl");
    w.Wait(3.5f);
    ASSERT_TRUE(Sent(w, "use.water"));
    engine::Vec2 home = w.view->elements.jug->GetNode().WorldPosition();
    w.MoveBy({200, 0}, 0.3f);
    w.Up();
    w.Wait(0.6f);
    engine::Vec2 now = w.view->elements.jug->GetNode().WorldPosition();
    EXPECT_NEAR(now.x, home.x, 1);
    EXPECT_NEAR(now.y, home.y, 1);
}

// ---- eggs ----------------------------------------------------------------------------------

struct EggsWorld : JugWorld {
    EggsWorld() { DoJug(); }
};

TEST(HotdogFirstEggs, EachEggPlaysItsOwnBowlPairAndEvent) {
    EggsWorld w;
    // Bowl entries for the start and end of each egg: egg i uses 7 + 2i and 8 + 2i, so egg 1 plays
    // 9 and then 10.
    const int pairs[3][2] = {{7, 8}, {9, 10}, {11, 12}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(w.Element("maskButter0").IsActiveSelf());
        w.Carry("eggsAnim" + std::to_string(i), "Bowl");
        w.Up();
        auto played = BowlDuring(w, 1.8f);
        auto start = w.Entry(w.Bowl(), pairs[i][0]), end = w.Entry(w.Bowl(), pairs[i][1]);
        auto at = std::find(played.begin(), played.end(), start);
        // Both checks must come before *(at + 1): the start may be missing, or may be the last
        // animation seen.
        ASSERT_NE(at, played.end());
        ASSERT_NE(at + 1, played.end());
        EXPECT_EQ(*(at + 1), end);
        EXPECT_EQ(w.analytics->actions.back(), "add.egg." + std::to_string(i + 1));
        EXPECT_FALSE(w.Element("eggsAnim" + std::to_string(i)).IsActiveSelf()) << "the cracked egg is gone";
        EXPECT_EQ(w.view->eggsCount, i + 1);
    }
    EXPECT_FALSE(w.Element("maskButter0").IsActiveSelf());
    EXPECT_EQ(w.view->state.countTutorial, 4);
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Eggs, 1), 3);
}

TEST(HotdogFirstEggs, OtherEggsCannotBePickedUpWhileOneCracks) {
    EggsWorld w;
    w.Carry("eggsAnim0", "Bowl");
    w.Up();
    // 0.2 s falls inside the cracking. The 1.6 s below bring the total to the 1.8 s that DoEgg
    // allows for one egg.
    w.Wait(0.2f);
    for (auto* egg : w.view->elements.eggsAnim) EXPECT_FALSE(egg->raycastTarget);
    w.Wait(1.6f);
    // The cracked egg gets its raycasts back as well; it is out of play because its node is
    // inactive.
    for (auto* egg : w.view->elements.eggsAnim) EXPECT_TRUE(egg->raycastTarget);
}

// ---- butter --------------------------------------------------------------------------------

struct ButterWorld : EggsWorld {
    ButterWorld() {
        for (int i = 0; i < 3; ++i) DoEgg(i);
    }
};

TEST(HotdogFirstButter, ReleasedBeforeTheBowlItGoesBack) {
    ButterWorld w;
    engine::Node& butter = w.Element("butter");
    engine::Vec2 home = butter.WorldPosition();
    w.Down("butter");
    w.MoveBy({-150, 100}, 0.3f);
    w.Up();
    w.Wait(0.6f);
    EXPECT_NEAR(butter.WorldPosition().x, home.x, 1);
    EXPECT_NEAR(butter.WorldPosition().y, home.y, 1);
    EXPECT_TRUE(w.view->elements.butter->raycastTarget);
    EXPECT_FALSE(w.view->state.isButter);
}

// Landing swaps the loose butter for butterWrapper, and the swipes then start on halfButter. The
// cut hides the wrapper and unmasks the spoon and the flour together.
TEST(HotdogFirstButter, LandsInTheBowlAndOnlyADownwardSwipeCutsIt) {
    ButterWorld w;
    w.Carry("butter", "Bowl");
    w.Up();
    w.Wait(0.7f);
    EXPECT_TRUE(w.view->elements.butterWrapper->IsActiveSelf());
    EXPECT_FALSE(w.Element("butter").IsActiveSelf());
    // Sideways and upward swipes leave it whole.
    for (engine::Vec2 step : {engine::Vec2{60, 0}, engine::Vec2{0, 60}}) {
        w.Down("halfButter");
        // 4 * 60 = 240 pixels is longer than the 200 of the cutting swipe below, so it is the
        // direction that fails and not the length.
        for (int i = 0; i < 4; ++i) w.MoveBy(step);
        w.Up();
    }
    EXPECT_FALSE(Sent(w, "cut.butter"));
    w.Down("halfButter");
    for (int i = 0; i < 4; ++i) w.MoveBy({0, -50});
    w.Up();
    w.Wait(0.5f);
    EXPECT_TRUE(Sent(w, "cut.butter"));
    EXPECT_FALSE(w.view->elements.butterWrapper->IsActiveSelf());
    EXPECT_FALSE(w.Element("maskSpoonOrFlour0").IsActiveSelf());
    EXPECT_FALSE(w.Element("maskSpoonOrFlour1").IsActiveSelf());
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "cut.butter"), 1);
    EXPECT_EQ(w.sounds->Count("effect", GameSounds::Katana, 1), 1);
}

// ---- flour ---------------------------------------------------------------------------------

struct FlourWorld : ButterWorld {
    FlourWorld() { DoButter(); }
};

// The scoop fills the spoon either way; the finger decides where it ends up. Still down, it holds
// the spoon away from home, ready for the bowl.
TEST(HotdogFirstFlour, AScoopLeavesTheSpoonUnderTheFingerOrSendsItHome) {
    for (bool keepDown : {true, false}) {
        SCOPED_TRACE(keepDown ? "finger kept down" : "finger lifted");
        FlourWorld w;
        engine::Node& spoon = w.Element("spoonAnim");
        engine::Vec2 home = spoon.WorldPosition();
        w.Carry("spoonAnim", "Flour");
        if (!keepDown) w.Up();
        w.Wait(1.8f);
        EXPECT_TRUE(Sent(w, "take.flour"));
        EXPECT_EQ(w.AnimationOf(w.view->elements.spoonAnim), w.Entry(w.view->elements.spoonAnim, 2)) << "full";
        EXPECT_EQ(w.view->state.countTutorial, 6);
        float fromHome = std::hypot(spoon.WorldPosition().x - home.x, spoon.WorldPosition().y - home.y);
        if (keepDown)
            EXPECT_GT(fromHome, 100);
        else
            EXPECT_LT(fromHome, 1);
    }
}

// Pouring needs the spoon to stay over the bowl. Taking it out puts back entry 2 and sends
// nothing, so a second try in the same drag can still complete the stage.
TEST(HotdogFirstFlour, TakingTheFullSpoonOutOfTheBowlAbandonsThePour) {
    FlourWorld w;
    w.DoScoop();
    w.MoveTo("Bowl", 0.4f);
    w.Wait(0.3f);
    Skeleton* spoon = w.view->elements.spoonAnim;
    ASSERT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 3)) << "pouring";
    w.MoveBy({0, 500}, 0.3f);
    // As long as the wait that completes the pour below, so a pour that went on outside the bowl
    // would have been reported by now.
    w.Wait(1.5f);
    EXPECT_EQ(w.AnimationOf(spoon), w.Entry(spoon, 2)) << "full again";
    EXPECT_FALSE(Sent(w, "add.flour"));
    EXPECT_FALSE(w.view->state.isAction);
    w.MoveTo("Bowl", 0.3f);
    w.Wait(1.5f);
    EXPECT_TRUE(Sent(w, "add.flour"));
    w.Up();
    w.Wait(1.2f);
    EXPECT_EQ(w.view->state.countTutorial, 7);
    EXPECT_TRUE(w.view->state.isSpoonEnd);
    EXPECT_FALSE(spoon->raycastTarget);
    EXPECT_TRUE(w.Element("spoonSkeleton").IsActiveSelf()) << "the bowl's \"start\" shows the stirring spoon";
}

// The contact is still noted in isAction; what is missing is the flour, so the spoon stays at
// entry 0 and no pour begins.
TEST(HotdogFirstFlour, TheEmptySpoonInTheBowlPoursNothing) {
    FlourWorld w;
    w.Carry("spoonAnim", "Bowl");
    w.Wait(1.5f);
    EXPECT_TRUE(w.view->state.isAction);
    EXPECT_EQ(w.AnimationOf(w.view->elements.spoonAnim), w.Entry(w.view->elements.spoonAnim, 0));
    EXPECT_FALSE(Sent(w, "add.flour"));
}

// ---- stirring ------------------------------------------------------------------------------

struct StirWorld : FlourWorld {
    StirWorld() {
        DoScoop();
        DoPourFlour();
    }
    // Leads the finger around the circle's centre on an ellipse half as high as it is wide. At
    // 0.25 rad a frame, a full turn takes about 25 frames.
    void Stir(int frames, float radius = 120) {
        engine::Vec2 c = ScreenOf(Element("circleBG"));
        for (int i = 1; i <= frames; ++i) {
            angle += 0.25f;
            MoveTo(c + engine::Vec2{radius * std::cos(angle), radius * 0.5f * std::sin(angle)}, kFrame);
        }
    }
    // Kept between calls, so that the next Stir goes on from where the last one ended instead of
    // jumping back.
    float angle = 0;
};

// The bowl's time scale is the switch: dragging sets it to 1, lifting sets it to 0, and the sound
// resumes and pauses with it. The animation time holds the stirring done so far and survives a
// pause.
TEST(HotdogFirstStir, StirringPausesWithTheFingerLiftedAndResumesOnTheNextDrag) {
    StirWorld w;
    Skeleton* bowl = w.Bowl();
    ASSERT_EQ(w.BowlAnimation(), w.Entry(bowl, 17));
    EXPECT_EQ(bowl->TimeScale(), 0) << "waits for the spoon";
    w.Down("spoonSkeleton");
    w.Stir(30);
    EXPECT_EQ(bowl->TimeScale(), 1);
    EXPECT_EQ(w.sounds->calls.back().channel, "resume");
    w.Up();
    EXPECT_EQ(bowl->TimeScale(), 0);
    EXPECT_EQ(w.sounds->calls.back().channel, "pause");
    float held = bowl->Animation().Current()->AnimationTime();
    w.Wait(1.0f);
    EXPECT_FLOAT_EQ(bowl->Animation().Current()->AnimationTime(), held);
    w.Down("spoonSkeleton");
    w.Stir(10);
    EXPECT_GT(bowl->Animation().Current()->AnimationTime(), held);
    EXPECT_FALSE(Sent(w, "spoon.mix"));
}

TEST(HotdogFirstStir, AFingerOutsideTheCircleHoldsTheSpoonOnTheRim) {
    StirWorld w;
    w.Down("spoonSkeleton");
    w.Stir(5, 600);
    engine::Vec2 size = w.view->elements.circleBG->RectSize();
    engine::Vec2 p = w.Element("spoonSkeleton").anchoredPosition;
    // Each axis is divided by its own half size, so a point on the rim gives 1 even if the rect is
    // not square: at half the width and y = 0 it is hypot(1, 0) = 1.
    float onRim = std::hypot(p.x / (size.x / 2), p.y / (size.y / 2));
    EXPECT_NEAR(onRim, 1, 1e-3);
    EXPECT_NEAR(std::hypot(w.view->state.inputVector.x, w.view->state.inputVector.y), 1, 1e-4);
}

TEST(HotdogFirstStir, AfterResetPosTheSpoonGlidesHomeAndTheStepEnds) {
    StirWorld w;
    w.Down("spoonSkeleton");
    // Bounded, so that a bowl that never reaches "resetPos" fails instead of stirring forever.
    for (int i = 0; i < 2000 && !w.view->state.isDragSpoon && w.Element("spoonSkeleton").IsActiveSelf(); ++i) w.Stir(1);
    // The loop can also end because its turns ran out or the spoon vanished; this tells those
    // cases from reaching "resetPos".
    ASSERT_TRUE(w.view->state.isDragSpoon);
    w.Stir(10);
    w.Up();
    w.Wait(1.5f);
    EXPECT_FALSE(w.Element("spoonSkeleton").IsActiveSelf());
    EXPECT_TRUE(Sent(w, "spoon.mix"));
    EXPECT_EQ(w.opened.back(), "MiniGames::Ui::Windows::GeneralSceneWindow");
    EXPECT_EQ(w.opened[w.opened.size() - 2], "HotdogSecond");
}

// ---- hint ----------------------------------------------------------------------------------

TEST(HotdogFirstHint, EachStageShowsItsOwnHint) {
    // Indexed by countTutorial. Stage 8 comes after the stirring and has no clip, but its panel
    // still opens.
    const char* clips[] = {"hint_sugar", "hint_salt",        "hint_water",      "hint_eggs", "hint_butter",
                           "hint_spoon_flour", "hint_spoon_bowl", "hint_stir", ""};
    HotdogStepWorld w;
    for (int stage = 0; stage < 9; ++stage) {
        SCOPED_TRACE(stage);
        w.view->state.countTutorial = stage;
        w.Down("btnTutorial");
        w.Up();
        EXPECT_TRUE(w.HintPanel()->IsActiveSelf());
        EXPECT_EQ(w.HintAnimator()->CurrentClip(), clips[stage]);
        w.Down("btnCloseTutorial");
        w.Up();
        EXPECT_FALSE(w.HintPanel()->IsActiveSelf());
        // Clears the clip between stages; otherwise stage 8 could still read "hint_stir".
        w.HintAnimator()->Stop();
    }
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "hint.click"), 9);
}

// The open panel disables the button, so a second press sends no event and plays no click. Closing
// the panel enables it again.
TEST(HotdogFirstHint, TheHintButtonTakesNoClicksWhileThePanelIsOpen) {
    HotdogStepWorld w;
    w.HintButton()->Press();
    EXPECT_FALSE(w.HintButton()->IsEnabled());
    w.HintButton()->Press();
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "hint.click"), 1);
    w.view->elements.btnCloseTutorial->Press();
    EXPECT_TRUE(w.HintButton()->IsEnabled());
    EXPECT_EQ(w.sounds->Count("button", GameSounds::BtnClick, 1), 2);
    w.HintButton()->Press();
    EXPECT_EQ(std::count(w.analytics->actions.begin(), w.analytics->actions.end(), "hint.click"), 2);
}

TEST(HotdogFirstMasks, AMaskedIngredientCannotBePickedUp) {
    HotdogStepWorld w;
    engine::Node& salt = w.Element("saltAnim");
    engine::Vec2 home = salt.WorldPosition();
    w.Down("saltAnim");
    w.MoveBy({0, 300}, 0.3f);
    w.Up();
    // Checked without a wait after lifting, so a glide home cannot hide a drag.
    EXPECT_NEAR(salt.WorldPosition().y, home.y, 1e-3);
    EXPECT_FALSE(w.view->state.isAnimationSalt);
}

}  // namespace
}  // namespace mixingtest
