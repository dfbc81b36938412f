#pragma once
// The burger's cut: the baked round bun opened in two with one swipe; frying follows.
#include "MiniGames/General/BunCut/BunCutController.h"

namespace MiniGames::Ui::MiniGames::Burger {

struct BurgerCut {
    static constexpr General::BunCutRow kRow{"start.game.burger", "cut.burger", "BurgerFive"};
};
using FourthBurgerView = General::BunCutView<BurgerCut>;
using FourthBurgerController = General::BunCutController<BurgerCut>;

}  // namespace MiniGames::Ui::MiniGames::Burger
