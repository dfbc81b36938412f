#pragma once
// The hot dog's mixing step. Its stages are the shared BowlStep, started from its game's row of the
// mixing table.
#include "MiniGames/General/Mixing/BowlWindowController.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowView.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

using HotdogFirstWindowController =
    General::Mixing::BowlWindowController<HotdogFirstWindowView, &HotdogFirstWindowView::eggsCount, &General::Mixing::HotdogRecipe, &General::Mixing::HotdogBowlRow>;

}  // namespace MiniGames::Ui::MiniGames::Hotdog
