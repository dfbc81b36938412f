#pragma once
// The windows every game scene shares (the overlay, the finish window and, in the oven games,
// the loading-refresh screen) and their views.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace Installers::MiniGames {

void BindSharedGameWindows(engine::di::Container& container, bool withLoadingRefresh);
void BindSharedGameViews(engine::di::Container& container, engine::Node* canvas, bool withLoadingRefresh);

}  // namespace Installers::MiniGames
