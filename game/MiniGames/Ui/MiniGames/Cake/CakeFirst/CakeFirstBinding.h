#pragma once
// Binds the cake's mixing step into a scene container: the window, its controller and the
// view built from the "CakeFirstWindow" template under `canvas`. The scene's installers call it;
// the container must already provide the signal bus, ISelectMiniGamesService,
// IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Cake {

inline constexpr const char* kCakeFirstTemplate = "CakeFirstWindow";

void BindCakeFirst(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Cake
