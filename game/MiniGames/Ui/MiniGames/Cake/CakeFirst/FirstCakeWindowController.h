#pragma once
// The cake's mixing step, with milk for the liquid. Its stages are the shared BowlStep, started from its game's row of the
// mixing table.
#include "MiniGames/General/Mixing/BowlWindowController.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowView.h"

namespace MiniGames::Ui::MiniGames::Cake {

using FirstCakeWindowController =
    General::Mixing::BowlWindowController<FirstCakeWindowView, &FirstCakeWindowView::countEgg, &General::Mixing::CakeRecipe, &General::Mixing::CakeBowlRow>;

}  // namespace MiniGames::Ui::MiniGames::Cake
