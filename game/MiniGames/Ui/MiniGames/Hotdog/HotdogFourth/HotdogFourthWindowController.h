#pragma once
// The hot dog's cut: the baked long bun opened along its length with one swipe; the sausage
// is fried next.
#include "MiniGames/General/BunCut/BunCutController.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

struct HotdogCut {
    static constexpr General::BunCutRow kRow{"start.game.hotdog", "cut.hotdog", "HotdogFive"};
};
using HotdogFourthWindowView = General::BunCutView<HotdogCut>;
using HotdogFourthWindowController = General::BunCutController<HotdogCut>;

}  // namespace MiniGames::Ui::MiniGames::Hotdog
