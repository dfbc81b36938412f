#pragma once
// The hot dog's oven: the raw long bun on its tray in the shared oven. The hot dog's row: the
// bun's raw, burnt and bake entries 0, 2, 3, and the hint button locked while its panel is open.
#include "MiniGames/General/Oven/OvenController.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

struct HotdogOven {
    static constexpr General::OvenRow kRow{
        "start.game.hotdog", "get.hotdog.to.bake", "HotdogFourth", {"formBurgers", "doughAnim", false, "btnCloseTutorial"},
        0, 2, 3, 0.3f, false, true, 1.0f, true};
};
using HotdogThirdWindowView = General::OvenView<HotdogOven>;
using HotdogThirdWindowController = General::OvenController<HotdogOven>;

}  // namespace MiniGames::Ui::MiniGames::Hotdog
