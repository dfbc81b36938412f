#pragma once
// The burger's mixing step, the hot dog's under its own names. Its stages are the shared BowlStep, started from its game's row of the
// mixing table.
#include "MiniGames/General/Mixing/BowlWindowController.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowView.h"

namespace MiniGames::Ui::MiniGames::Burger {

using BurgerFirstWindowController =
    General::Mixing::BowlWindowController<BurgerFirstWindowView, &BurgerFirstWindowView::countEggs, &General::Mixing::BurgerRecipe, &General::Mixing::HotdogBowlRow>;

}  // namespace MiniGames::Ui::MiniGames::Burger
