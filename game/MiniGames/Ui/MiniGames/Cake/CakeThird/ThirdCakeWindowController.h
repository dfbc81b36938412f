#pragma once
// The cake's oven: four cupcakes in a tray in the shared oven, each wearing the paper form the
// child chose (dressed from ICakePutSystem each time the window shows). The cake's row: raw,
// burnt and bake entries 0, 3, 4, the click before the switch's pulse stops, the baking sound
// at half volume, and a hint button that stays enabled.
#include <vector>

#include "MiniGames/General/Oven/OvenController.h"
#include "MiniGames/Systems/ICakePutSystem.h"

namespace MiniGames::Ui::MiniGames::Cake {

struct CakeOven {
    static constexpr General::OvenRow kRow{
        "start.game.cake", "get.cupcakes.to.bake", "FourthCake", {"formCakes", "cupCakesAnim", true, "btnTutorialClose"},
        0, 3, 4, 0.3f, false, false, 0.5f, false};
};
using ThirdCakeWindowView = General::OvenView<CakeOven>;
using ThirdCakeWindowController = General::OvenController<CakeOven>;

// Cupcake k (0..3) takes the skin of form k + 1 and goes back to its setup pose; a form with
// no name yet (the window opened on its own) keeps the template's skin.
void WearChosenForms(const General::OvenElements& oven, const Systems::ICakePutSystem& cakePutSystem);

}  // namespace MiniGames::Ui::MiniGames::Cake
