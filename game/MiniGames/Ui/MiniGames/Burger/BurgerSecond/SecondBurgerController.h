#pragma once
// The burger's bun step: the mixed dough on the round board, shaped into a round bun by five
// taps; the burger's oven follows.
#include "MiniGames/General/BunShaping/BunShapingController.h"

namespace MiniGames::Ui::MiniGames::Burger {

struct BurgerBun {
    static constexpr General::BunShapingRow kRow{"start.game.burger", "BurgerThird"};
};
using SecondBurgerView = General::BunShapingView<BurgerBun>;
using SecondBurgerController = General::BunShapingController<BurgerBun>;

}  // namespace MiniGames::Ui::MiniGames::Burger
