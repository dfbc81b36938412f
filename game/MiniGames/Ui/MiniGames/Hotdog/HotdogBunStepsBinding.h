#pragma once
// Binds the hot dog's bun and oven steps and its finish into a scene container: shaping the
// bun, the oven, cutting the bun and the finish, each window with its controller and the view
// built from the template of the window's name under `canvas`. The container must already
// provide the signal bus, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void BindHotdogBunSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Hotdog
