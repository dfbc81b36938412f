#pragma once
// The burger's oven: the raw bun on its tray in the shared oven. The burger's row: the bun's
// raw, burnt and bake entries 0, 2, 3, a slower, even pulse on the switch, and the hint
// button locked while its panel is open.
#include "MiniGames/General/Oven/OvenController.h"

namespace MiniGames::Ui::MiniGames::Burger {

struct BurgerOven {
    static constexpr General::OvenRow kRow{
        "start.game.burger", "get.burger.to.bake", "FourthBurger", {"formBurgers", "doughAnim", false, "btnCloseTutorial"},
        0, 2, 3, 0.5f, true, true, 1.0f, true};
};
using ThirdBurgerView = General::OvenView<BurgerOven>;
using ThirdBurgerController = General::OvenController<BurgerOven>;

}  // namespace MiniGames::Ui::MiniGames::Burger
