// Pictures of every pizza step for a person to look at: written only when LD_PIZZA_SHOT_DIR
// names a directory, otherwise skipped.
#include <cstdlib>

#include <gtest/gtest.h>

#include "PizzaWorld.h"
#include "support/Photographer.h"

namespace pizzatest {
namespace {

// Walks the same route as the playthrough, but stops in the middle of gestures to take pictures,
// so many helpers are unrolled into separate presses, moves and waits. The skip comes before the
// world is built, so an ordinary run composes no scene. Nothing is asserted about the pictures.
// The steps share one scene and one finger, so a changed wait or release shifts the pictures after
// it.
TEST(PizzaShots, EveryStep) {
    const char* dir = std::getenv("LD_PIZZA_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_PIZZA_SHOT_DIR to write the pictures";
    PizzaWorld w;
    testsupport::Photographer p(w.canvas, dir);
    w.Open("PizzaSecond");
    w.Wait(0.3f);
    p.Shot("01_rolling_start");
    w.Down("PizzaSecond/rollingPin");
    w.MoveBy({0, -10});
    w.MoveTo(w.finger + engine::Vec2{0, -250}, 0.4f);
    p.Shot("02_rolling");
    w.Up();
    w.Tap("PizzaSecond/btnTutorial");
    w.Wait(0.8f);
    p.Shot("03_hint_rolling");
    w.Tap("PizzaSecond/btnTutorialClose");
    // The stroke above has already moved the handle. RollDough reads the scrollbar value and first
    // brings the finger back up by 300 times that value.
    w.RollDough();
    w.Wait(0.3f);
    p.Shot("04_flattening_waits");
    w.Down("PizzaSecond/rollingPinSkeleton");
    w.Wait(2.0f);
    p.Shot("05_flattening_held");
    // With the 2 s before the picture this makes the 5 s hold that FlattenDough uses.
    w.Wait(3.0f);
    w.Up();
    w.Wait(1.0f);
    p.Shot("06_sauce_start");
    w.Tap("PizzaThird/btnTutorial");
    w.Wait(1.2f);
    p.Shot("07_hint_sauce");
    w.Tap("PizzaThird/btnTutorialClose");
    w.Carry("PizzaThird/animSouce0", "PizzaThird/Dough");
    w.Up();
    w.Wait(1.2f);
    p.Shot("08_sauce_pouring");
    w.Wait(4.0f);
    p.Shot("09_grater_in");
    w.Tap("PizzaThird/btnTutorial");
    w.Wait(0.9f);
    p.Shot("09b_hint_cheese");
    w.Tap("PizzaThird/btnTutorialClose");
    w.Down("PizzaThird/scrollbarCheese");
    w.MoveBy({0, -12});
    w.Strokes(16, 100);
    p.Shot("10_grating");
    // The finger has stayed down, so 100 and 105 strokes add up to GrateCheese's 205.
    w.Strokes(16, 105);
    w.Up();
    w.Wait(1.0f);
    p.Shot("11_toppings_start");
    w.Tap("PizzaFourth/btnTutorial");
    w.Wait(1.2f);
    p.Shot("11b_hint_toppings");
    w.Tap("PizzaFourth/btnTutorialClose");
    // Integer division and remainder spread the pieces over a 3 by 3 grid 150 pixels apart: item 0
    // lands at (-150, -150), item 5 at (150, 0).
    for (int i = 0; i < 9; ++i) w.PlaceTopping(i, {float(i % 3 - 1) * 150, float(i / 3 - 1) * 150});
    w.Down("PizzaFourth/ingredients2");
    w.MoveBy({0, 14});
    w.MoveTo(w.finger + engine::Vec2{500, 100}, 0.3f);
    p.Shot("12_toppings_dragging");
    w.Up();
    w.Frame();
    p.Shot("13_toppings_done");
    w.Tap("PizzaFourth/btnNext");
    w.Wait(1.0f);
    p.Shot("14_peel_in");
    w.Wait(3.6f);
    p.Shot("15_oven_ready");
    w.Tap("BakerPizza/btnTutorialClick");
    w.Wait(0.5f);
    p.Shot("15b_hint_bake");
    w.Tap("BakerPizza/btnTutorialClickClose");
    for (int i = 0; i < 4; ++i) {
        w.Tap("BakerPizza/bakerBtn");
        w.Wait(0.1f);
    }
    p.Shot("16_baking");
    // Bake taps only until FinishPizza is active, so it carries on from the four taps above.
    w.Bake();
    w.Wait(1.2f);
    p.Shot("17_finish_cheer");
    w.WaitForWindow("Finish", 5);
    w.Wait(1.5f);
    p.Shot("18_finish_window");
}

}  // namespace
}  // namespace pizzatest
