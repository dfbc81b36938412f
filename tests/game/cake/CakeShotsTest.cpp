// Pictures of every cake step for a person to look at: written only when LD_CAKE_SHOT_DIR names
// a directory (at LD_CAKE_SHOT_SIZE, "1920x1080" by default), otherwise skipped.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "CakeWorld.h"
#include "support/Photographer.h"

namespace caketest {
namespace {

// Plays the cake game in one world from the empty slots to the finish window and takes twenty
// pictures on the way. It asserts nothing about the game. Each move builds on the state the
// earlier ones left, so the order must stay, and the waits are chosen to catch an animation at a
// given moment or to let it end.
TEST(CakeShots, EveryStep) {
    const char* dir = std::getenv("LD_CAKE_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_CAKE_SHOT_DIR to write the pictures";
    int width = 1920, height = 1080;
    // Text that does not match leaves the defaults in place: "1280" alone gives 1280 by 1080.
    if (const char* size = std::getenv("LD_CAKE_SHOT_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    CakeWorld w;
    w.canvas.SetScreenSize(width, height);
    testsupport::Photographer p(w.canvas, dir, width, height);
    w.Open("SecondCake");
    w.Wait(0.5f);
    p.Shot("01_forms_start");
    w.Tap("SecondCake/btnTutorial");
    w.Wait(1.5f);
    p.Shot("02_hint_forms");
    w.Tap("SecondCake/btnTutorialClose");
    w.Down("SecondCake/formItem1");
    w.MoveBy({0, 14});
    w.MoveTo(w.ScreenOf("SecondCake/Point2") + engine::Vec2{-40, 80}, 0.4f);
    p.Shot("03_form_carried");
    w.Up();
    w.Frame();
    w.PlaceForm(0, 1);
    w.PlaceForm(2, 3);
    w.Wait(0.3f);
    p.Shot("04_forms_placed");
    // With these two the row is full, which unmasks the bowl; the bowl moves below depend on it.
    w.PlaceForm(3, 4);
    w.PlaceForm(1, 2);
    w.Wait(0.5f);
    p.Shot("05_bowl_unmasked");
    w.Tap("SecondCake/btnTutorial");
    w.Wait(1.8f);
    p.Shot("06_hint_bowl");
    w.Tap("SecondCake/btnTutorialClose");
    w.Down("SecondCake/bowlAnim");
    w.MoveBy({0, 14});
    // The same approach from above as in PourInto, written out so that a picture can be taken
    // during the pour.
    w.MoveTo(w.ScreenOf("SecondCake/Point1") + engine::Vec2{0, 480 * w.canvas.ScaleFactor()}, 0.3f);
    w.MoveTo(w.ScreenOf("SecondCake/Point1") + engine::Vec2{0, 60 * w.canvas.ScaleFactor()}, 0.3f);
    w.Wait(0.1f);
    w.Up();
    w.Wait(1.4f);
    p.Shot("07_pouring");
    // 1.4 s and 2.2 s make 3.6 s, just over the 3.5 s PourInto allows for a whole pour.
    w.Wait(2.2f);
    w.PourInto(2);
    w.PourInto(3);
    p.Shot("08_three_filled");
    w.PourInto(4);
    w.Wait(0.5f);
    p.Shot("09_after_filling");
    w.Open("FourthCake");
    w.Wait(0.5f);
    p.Shot("10_cream_start");
    w.Tap("FourthCake/btnTutorial");
    w.Wait(2.0f);
    p.Shot("11_hint_cream");
    w.Tap("FourthCake/btnTutorialClose");
    w.CarryTo("FourthCake/creamsAnim1", "FourthCake/cupcakeAnim0");
    w.Wait(0.9f);
    p.Shot("12_squeezing");
    w.Wait(1.8f);
    w.CreamCupcake(0, 2);
    w.CreamCupcake(2, 3);
    p.Shot("13_three_creamed");
    w.CreamCupcake(3, 4);
    w.Wait(0.5f);
    p.Shot("14_all_creamed");
    // The decorating step opens by itself two seconds after the fourth cream, so no Open call is
    // needed here.
    w.Wait(2.2f);
    w.Wait(0.5f);
    p.Shot("15_decorate_start");
    w.Tap("FiveCake/btnTutorial");
    w.Wait(2.0f);
    p.Shot("16_hint_decorate");
    w.Tap("FiveCake/btnTutorialClose");
    w.Down("FiveCake/decorations1");
    w.MoveBy({0, 14});
    w.MoveTo(w.ScreenOf("FiveCake/cakesAnim0") + engine::Vec2{40, 60}, 0.4f);
    p.Shot("17_decoration_carried");
    w.Up();
    w.Frame();
    const engine::Vec2 spots[] = {{0, 70}, {-50, 40}, {50, 40}, {0, 110}};
    // Only pairs with an even sum get a piece: plate 0 serves cupcakes 2 and 4, plate 1 serves 1
    // and 3, which makes twelve pieces.
    for (int plate = 0; plate < 6; ++plate)
        for (int n = 1; n <= 4; ++n)
            if ((plate + n) % 2 == 0) w.Decorate(plate, n, spots[(plate + n) % 4] * w.canvas.ScaleFactor());
    w.Wait(0.3f);
    p.Shot("18_decorated");
    w.Tap("FiveCake/btnNext");
    w.Wait(1.5f);
    p.Shot("19_finish");
    w.Wait(3.0f);
    p.Shot("20_finish_window");
}

}  // namespace
}  // namespace caketest
