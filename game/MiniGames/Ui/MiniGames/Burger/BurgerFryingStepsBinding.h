#pragma once
// Binds the burger's frying and assembly steps into the burger scene's container, each window
// with its controller and its view built from the template of the window's name under `canvas`.
// The container must already provide the signal bus, IBurgerIngredientSystem, IAnalyticService
// and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Burger {

void BindBurgerFryingSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Burger
