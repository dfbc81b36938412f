#pragma once
// Binds the hot dog's mixing step into a scene container: the window, its controller and the
// view built from the "HotdogFirst" template under `canvas`. The scene's installers call it;
// the container must already provide the signal bus, ISelectMiniGamesService,
// IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

inline constexpr const char* kHotdogFirstTemplate = "HotdogFirst";

void BindHotdogFirst(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Hotdog
