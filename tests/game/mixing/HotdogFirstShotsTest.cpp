// Pictures of every stage for a person to look at: written only when LD_MIXING_SHOT_DIR names
// a directory, otherwise skipped.
#include <cstdlib>

#include <gtest/gtest.h>

#include "HotdogStepWorld.h"
#include "support/Photographer.h"

namespace mixingtest {
namespace {

// Plays the step with the gestures of the Do helpers, split up where a picture is wanted in the
// middle of a movement. The totals match: 5 + 9 strokes are DoSugar's 14, and 1.2 + 2.3 s are
// DoJug's 3.5 s.
TEST(HotdogFirstShots, EveryStage) {
    const char* dir = std::getenv("LD_MIXING_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_MIXING_SHOT_DIR to write the pictures";
    HotdogStepWorld w;
    testsupport::Photographer p(w.canvas, dir);
    w.Wait(0.5f);
    p.Shot("00_start");
    w.Carry("sugar", "SaltColider");
    w.Strokes(40, 5);
    p.Shot("01_sugar_shaking");
    w.Strokes(40, 9);
    w.Up();
    w.Wait(0.6f);
    p.Shot("02_sugar_done");
    w.Carry("saltAnim", "SaltColider");
    w.Wait(0.3f);
    w.Strokes(40, 4);
    p.Shot("03_salt_shaking");
    w.Strokes(40, 10);
    w.Up();
    w.Wait(0.6f);
    w.Carry("waterAnim", "Bowl");
    w.Wait(1.2f);
    p.Shot("04_jug_pouring");
    w.Wait(2.3f);
    w.Up();
    w.Wait(0.6f);
    p.Shot("05_water_in");
    w.Carry("eggsAnim0", "Bowl");
    w.Wait(0.35f);
    p.Shot("06_egg_cracking");
    w.Up();
    w.Wait(1.8f);
    w.DoEgg(1);
    w.DoEgg(2);
    p.Shot("07_eggs_in");
    w.Carry("butter", "Bowl");
    w.Up();
    w.Wait(0.7f);
    p.Shot("08_butter_landed");
    w.Down("halfButter");
    w.MoveBy({0, -10});
    for (int i = 0; i < 4; ++i) w.MoveBy({0, -50});
    w.Up();
    w.Wait(1.0f);
    p.Shot("09_butter_cut");
    w.Carry("spoonAnim", "Flour");
    w.Wait(0.9f);
    p.Shot("10_scooping");
    w.Wait(0.9f);
    // The finger is still down from the scoop, so the full spoon can go straight on to the bowl.
    w.MoveTo("Bowl", 0.4f);
    w.Wait(0.6f);
    p.Shot("11_pouring_flour");
    w.Wait(0.9f);
    w.Up();
    w.Wait(1.5f);
    p.Shot("12_stir_ready");
    w.Down("spoonSkeleton");
    engine::Vec2 c = w.ScreenOf(w.Element("circleBG"));
    // Four turns of 30 frames without a check, since the picture is wanted while the spoon is
    // still there.
    for (int turn = 0; turn < 4; ++turn)
        for (int i = 1; i <= 30; ++i) {
            float a = 6.2831853f * float(i) / 30;
            w.MoveTo(c + engine::Vec2{150 * std::cos(a), 70 * std::sin(a)}, w.kFrame);
        }
    p.Shot("13_stirring");
    // Stops early once the spoon has vanished; six turns are the upper limit.
    for (int turn = 0; turn < 6 && w.Element("spoonSkeleton").IsActiveSelf(); ++turn)
        for (int i = 1; i <= 30; ++i) {
            float a = 6.2831853f * float(i) / 30;
            w.MoveTo(c + engine::Vec2{150 * std::cos(a), 70 * std::sin(a)}, w.kFrame);
        }
    w.Up();
    w.Wait(1.0f);
    p.Shot("14_dough");
}

TEST(HotdogFirstShots, HintPanels) {
    const char* dir = std::getenv("LD_MIXING_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_MIXING_SHOT_DIR to write the pictures";
    HotdogStepWorld w;
    testsupport::Photographer p(w.canvas, dir);
    // Stops before stage 8, which has no hint clip to show.
    for (int stage = 0; stage < 8; ++stage) {
        // The stage is set by hand, so the panels can be pictured without playing the step up to
        // each one.
        w.view->state.countTutorial = stage;
        w.Down("btnTutorial");
        w.Up();
        // Lets the hint's animation run on before the picture is taken.
        w.Wait(1.1f);
        p.Shot("hint_" + std::to_string(stage));
        w.Down("btnCloseTutorial");
        w.Up();
    }
}

}  // namespace
}  // namespace mixingtest
