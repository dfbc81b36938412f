#pragma once
// The hot dog's bun step: the mixed dough on the long board, rolled into a long bun by five
// taps; the hot dog's oven follows.
#include "MiniGames/General/BunShaping/BunShapingController.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

struct HotdogBun {
    static constexpr General::BunShapingRow kRow{"start.game.hotdog", "HotdogThird"};
};
using HotdogSecondWindowView = General::BunShapingView<HotdogBun>;
using HotdogSecondWindowController = General::BunShapingController<HotdogBun>;

}  // namespace MiniGames::Ui::MiniGames::Hotdog
