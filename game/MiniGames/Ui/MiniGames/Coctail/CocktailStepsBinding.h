#pragma once
// Binds the cocktail's windows into a scene container: the fruit choice (which starts the
// scene), the preparation, the three mini-games, the blender, the cup, the decorations and the
// finish, each window with its controller and its view built from the template of the
// window's name under `canvas`. The container must already provide the signal bus,
// ISelectFruitService, ISelectMiniGamesCocktailService, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void BindCocktailSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Coctail
