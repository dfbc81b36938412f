#pragma once
// Binds the pizza steps after the mixing step into a scene container: rolling, sauce and
// cheese, toppings, oven and finish, each window with its controller and its view built from
// the template of the window's name under `canvas`. The container must already provide the
// signal bus, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void BindPizzaSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Pizza
