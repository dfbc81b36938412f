// Pictures of every ice-cream step for a person to look at: written only when
// LD_ICECREAM_SHOT_DIR names a directory, otherwise skipped.
#include <cstdlib>

#include <gtest/gtest.h>

#include "IcecreamWorld.h"
#include "support/Photographer.h"

namespace icecreamtest {
namespace {

// Plays the ice cream from the fruit step through to the finish window in one run, saving a
// numbered picture at chosen moments. It holds no expectations of its own, so a picture caught at
// the wrong moment shows up only to the person looking. Steps that need a picture part way are
// played by hand with split waits; the others use the world's helpers. The steps share one world
// and one clock, so a changed wait or gesture shifts the pictures after it.
TEST(IcecreamShots, EveryStepAfterMixing) {
    const char* dir = std::getenv("LD_ICECREAM_SHOT_DIR");
    // Skipping returns from the test, so without a directory neither the world nor the
    // photographer is built.
    if (!dir) GTEST_SKIP() << "set LD_ICECREAM_SHOT_DIR to write the pictures";
    IcecreamWorld w;
    testsupport::Photographer p(w.canvas, dir);
    w.Open("IcecreamSecond");
    w.Wait(0.5f);
    p.Shot("10_fruit_start");
    w.Tap("IcecreamSecond/btnTutorial");
    w.Wait(1.4f);
    p.Shot("11_hint_bowl");
    w.Tap("IcecreamSecond/btnTutorialClose");
    w.Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/Container");
    w.Up();
    // PourBowl's 2.8 s wait, split as 1.0 + 1.8 to catch the pouring.
    w.Wait(1.0f);
    p.Shot("12_pouring");
    w.Wait(1.8f);
    p.Shot("13_cherry_in");
    w.Tap("IcecreamSecond/btnTutorial");
    w.Wait(0.9f);
    p.Shot("14_hint_berry");
    w.Tap("IcecreamSecond/btnTutorialClose");
    w.Down("IcecreamSecond/cherrySkeleton");
    w.MoveTo(w.finger + engine::Vec2{0, -120}, 3 * IcecreamWorld::kFrame);
    w.Up();
    // 0.5 + 0.8 s makes up the 1.3 s that SqueezeFruit waits after a swipe; the helper then adds
    // two swipes of its own.
    w.Wait(0.5f);
    p.Shot("15_cherry_squeezed");
    w.Wait(0.8f);
    w.SqueezeFruit("cherrySkeleton");
    w.Wait(0.2f);
    p.Shot("16_cherry_done");
    w.PourBowl();
    p.Shot("17_orange_in");
    w.SqueezeFruit("orangeSkeleton");
    w.PourBowl();
    p.Shot("18_grater_in");
    w.Tap("IcecreamSecond/btnTutorial");
    w.Wait(0.7f);
    p.Shot("18b_hint_chocolate");
    w.Tap("IcecreamSecond/btnTutorialClose");
    w.Down("IcecreamSecond/scrollbarChocolate");
    w.MoveBy({0, -12});
    // The finger stays down across both runs of strokes, so the picture between them shows the
    // chocolate partly grated.
    w.Strokes(16, 100);
    p.Shot("19_grating");
    w.Strokes(16, 100);
    w.Up();
    w.Wait(1.5f);
    p.Shot("20_stir_start");
    w.Down("IcecreamThird/spoon");
    w.MoveBy({30, 10});
    w.Wait(1.0f);
    p.Shot("21_stirring");
    w.Up();
    w.Tap("IcecreamThird/btnTutorial");
    w.Wait(1.0f);
    p.Shot("22_hint_stir");
    w.Tap("IcecreamThird/btnTutorialClose");
    w.StirAll();
    w.Wait(0.5f);
    p.Shot("30_freezer");
    w.Tap("IcecreamFourth/btnTutorial");
    w.Wait(1.2f);
    p.Shot("31_hint_freezer");
    w.Tap("IcecreamFourth/btnTutorialClose");
    w.Down("IcecreamFourth/door");
    w.MoveBy({-14, 0});
    w.MoveTo(w.finger + engine::Vec2{-300, 0}, 0.3f);
    p.Shot("32_door_half");
    w.MoveTo(w.finger + engine::Vec2{-900, 0}, 0.3f);
    w.Up();
    w.Wait(2.0f);
    p.Shot("33_frost");
    w.Wait(2.5f);
    p.Shot("40_forms");
    w.Tap("IcecreamFive/btnTutorial");
    w.Wait(1.0f);
    p.Shot("41_hint_forms");
    w.Tap("IcecreamFive/btnTutorialClose");
    w.Tap("IcecreamFive/btnCaps0");
    w.Wait(0.6f);
    p.Shot("42_forms_leaving");
    w.Wait(1.0f);
    p.Shot("50_scoops");
    w.Tap("IcecreamSix/btnTutorial");
    w.Wait(1.0f);
    p.Shot("51_hint_scoop");
    w.Tap("IcecreamSix/btnTutorialClose");
    w.Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton0");
    // Carry leaves the finger down, so this picture comes before the spoon is let go.
    p.Shot("52_spoon_in_tub");
    w.Up();
    w.Wait(0.9f);
    p.Shot("53_scooping");
    w.Wait(1.0f);
    p.Shot("54_spoon_loaded");
    w.PutOnForm(0);
    w.Scoop(1);
    w.PutOnForm(0);
    w.Scoop(2);
    p.Shot("55_third_ball_on_spoon");
    w.PutOnForm(0);
    w.Wait(0.6f);
    p.Shot("60_decorate");
    w.Tap("IcecreamSeven/btnTutorial");
    w.Wait(1.2f);
    p.Shot("61_hint_decorate");
    w.Tap("IcecreamSeven/btnTutorialClose");
    // Two rows of three around glassPoint: item 4 gets x = (1 - 1) * 90 = 0 and y = 1 * 160 + 40 =
    // 200.
    for (int i = 0; i < 6; ++i) w.PlaceDecoration(i, {float(i % 3 - 1) * 90, float(i / 3) * 160 + 40});
    p.Shot("62_decorated");
    w.Tap("IcecreamSeven/btnNext");
    w.Wait(1.5f);
    p.Shot("70_finish");
    w.WaitForWindow("Finish", 5);
    w.Wait(1.5f);
    p.Shot("71_finish_window");
}

}  // namespace
}  // namespace icecreamtest
