#pragma once
// Binds the hot dog's frying and toppings steps into the hot dog scene's container, each window
// with its controller and its view built from the template of the window's name under `canvas`.
// The container must already provide the signal bus, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void BindHotdogFryingSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Hotdog
