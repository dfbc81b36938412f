// Pictures of the frying, assembly and toppings steps for a person to look at, at the three
// screen shapes: written only when LD_FRY_SHOT_DIR names a directory, otherwise skipped.
#include <cstdlib>

#include <gtest/gtest.h>

#include "FryWorld.h"
#include "support/Photographer.h"
#include "engine/scene/SceneManager.h"

namespace frystacktest {
namespace {

// A screen size in pixels and the label that starts the file names of its pictures.
struct Shape {
    int w, h;
    const char* name;
};
const Shape kShapes[] = {{1920, 1080, "16x9"}, {2400, 1080, "20x9"}, {2048, 1536, "4x3"}};

// A world at the shape, the scene loaded again so that the views take its scale factor.
struct ShapedWorld : World {
    // The base class has already loaded the scene at its own size. The new size must be set before
    // the second load, and one frame runs before a test opens a window.
    ShapedWorld(const char* scene, Shape s) : World(scene) {
        canvas.SetScreenSize(s.w, s.h);
        engine::SceneManager::LoadScene(scene);
        Frame();
    }
};

// Plays the burger from the choice to the closed lid in one go. Every picture depends on the steps
// before it, so a step left out or moved changes all the later ones.
TEST(FryShots, Burger) {
    const char* dir = std::getenv("LD_FRY_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_FRY_SHOT_DIR to write the pictures";
    for (Shape s : kShapes) {
        // A fresh world for each shape, so that no choice or stack carries over. The photographer
        // works on its canvas and is therefore made after it.
        ShapedWorld w("Burger", s);
        testsupport::Photographer p(w.canvas, dir, s.w, s.h);
        w.Open("BurgerFive");
        w.Wait(0.3f);
        // Shape, letter and number make up the name, as in 16x9_b01_choose, so sorted files follow
        // the order of play.
        p.Shot(std::string(s.name) + "_b01_choose");
        w.Tap("BurgerFive/ingredients1");
        w.Wait(0.4f);
        p.Shot(std::string(s.name) + "_b02_chosen");
        w.Tap("BurgerFive/btnTutorial");
        w.Wait(1.0f);
        p.Shot(std::string(s.name) + "_b03_hint_select");
        w.Tap("BurgerFive/btnCloseTutorial");
        w.Tap("BurgerFive/approveBtnIngredient");
        w.Wait(0.7f);
        p.Shot(std::string(s.name) + "_b04_to_the_pan");
        w.Carry("BurgerFive/ingredientWrapper", "BurgerFive/Pan");
        // Taken before Up(), while the food still hangs from the pointer.
        p.Shot(std::string(s.name) + "_b05_carried");
        w.Up();
        w.Wait(0.7f);
        w.Carry("BurgerFive/saltSkeleton", "BurgerFive/Pan");
        w.Wait(0.4f);
        // Five strokes show the salting under way. The eleven after the picture bring it to
        // sixteen, so that the stove can be switched on next.
        w.Strokes(30, 5);
        p.Shot(std::string(s.name) + "_b06_salting");
        w.Strokes(30, 11);
        w.Up();
        w.Wait(0.7f);
        p.Shot(std::string(s.name) + "_b07_stove_waits");
        w.Tap("BurgerFive/btnTutorial");
        w.Wait(1.2f);
        p.Shot(std::string(s.name) + "_b08_hint");
        w.Tap("BurgerFive/btnCloseTutorial");
        w.Tap("BurgerFive/btnActivate");
        w.Wait(0.8f);
        p.Shot(std::string(s.name) + "_b09_frying");
        w.Wait(0.9f);
        // The turn comes 1.7 s after the stove was lit (0.8 and 0.9). Another 2.6 s pass before
        // the fried picture, and only then is the knob tapped.
        w.Tap("BurgerFive/panSkeleton");
        w.Wait(0.3f);
        p.Shot(std::string(s.name) + "_b10_turning");
        w.Wait(2.3f);
        p.Shot(std::string(s.name) + "_b11_fried");
        w.Tap("BurgerFive/btnDeactivate");
        w.Frame();
        p.Shot(std::string(s.name) + "_b12_off");
        // Dropping the fried food on the plate leads on to the assembly window, which the taps
        // below address as BurgerSix.
        w.Carry("BurgerFive/ingredientWrapper", "BurgerFive/Plate");
        w.Up();
        w.Wait(0.8f);
        p.Shot(std::string(s.name) + "_b13_assembly");
        // The order respects the stacking rules: ingredient 0 comes twice, the others once, and
        // four ingredients lie between the two sauces. All nine taps therefore add a layer.
        for (const char* b : {"ingredientBtn1", "souceBtn0", "ingredientBtn0", "ingredientBtn3", "ingredientBtn2",
                              "ingredientBtn4", "souceBtn1", "ingredientBtn5", "ingredientBtn0"}) {
            w.Tap(std::string("BurgerSix/") + b);
            w.Wait(0.25f);
        }
        p.Shot(std::string(s.name) + "_b14_stacked");
        w.Tap("BurgerSix/btnTutorial");
        w.Wait(2.0f);
        p.Shot(std::string(s.name) + "_b15_hint_stack");
        w.Tap("BurgerSix/btnCloseTutorial");
        // The lid closes only over a stack, so this has to follow the taps above.
        w.Carry("BurgerSix/upBun", "BurgerSix/Stack");
        w.Up();
        w.Wait(1.0f);
        p.Shot(std::string(s.name) + "_b16_closed");
    }
}

// The same course for the hot dog, but shorter: there is no choice to confirm and no salt, so the
// stove is lit as soon as the sausage lies in the pan.
TEST(FryShots, Hotdog) {
    const char* dir = std::getenv("LD_FRY_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set LD_FRY_SHOT_DIR to write the pictures";
    for (Shape s : kShapes) {
        ShapedWorld w("HotDog", s);
        testsupport::Photographer p(w.canvas, dir, s.w, s.h);
        w.Open("HotdogFive");
        w.Wait(0.3f);
        p.Shot(std::string(s.name) + "_h01_sausage");
        w.Tap("HotdogFive/btnTutorial");
        w.Wait(1.0f);
        p.Shot(std::string(s.name) + "_h02_hint_drag");
        w.Tap("HotdogFive/btnCloseTutorial");
        w.Carry("HotdogFive/ingredientWrapper", "HotdogFive/Pan");
        w.Up();
        w.Wait(0.7f);
        p.Shot(std::string(s.name) + "_h03_in_the_pan");
        w.Tap("HotdogFive/btnActivate");
        w.Wait(0.8f);
        p.Shot(std::string(s.name) + "_h04_frying");
        w.Wait(0.9f);
        w.Tap("HotdogFive/panSkeleton");
        w.Wait(0.3f);
        p.Shot(std::string(s.name) + "_h05_turning");
        // With the 0.3 s before the picture this leaves 2.7 s after the turn for the frying to end
        // before the knob is tapped.
        w.Wait(2.4f);
        w.Tap("HotdogFive/btnDeactivate");
        w.Frame();
        p.Shot(std::string(s.name) + "_h06_off");
        w.Carry("HotdogFive/ingredientWrapper", "HotdogFive/Plate");
        w.Up();
        w.Wait(0.8f);
        p.Shot(std::string(s.name) + "_h07_toppings");
        // Toggle 2 is left out, so the picture shows five toppings switched on beside one that is
        // not tapped.
        for (int i : {0, 1, 3, 4, 5}) {
            w.Tap("HotdogSix/ingredientToggles" + std::to_string(i));
            w.Wait(0.1f);
        }
        w.Wait(0.6f);
        p.Shot(std::string(s.name) + "_h08_toppings_on");
        w.Tap("HotdogSix/btnTutorial");
        w.Wait(1.0f);
        p.Shot(std::string(s.name) + "_h09_hint_toppings");
        w.Tap("HotdogSix/btnCloseTutorial");
    }
}

}  // namespace
}  // namespace frystacktest
