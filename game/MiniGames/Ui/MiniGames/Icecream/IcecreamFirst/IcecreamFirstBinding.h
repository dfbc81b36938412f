#pragma once
// Binds the ice cream's mixing step into a scene container: the window, its controller and the
// view built from the "IcecreamFirst" template under `canvas`. The container must already
// provide the signal bus, ISelectMiniGamesService, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Icecream {

inline constexpr const char* kIcecreamFirstTemplate = "IcecreamFirst";

void BindIcecreamFirst(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Icecream
