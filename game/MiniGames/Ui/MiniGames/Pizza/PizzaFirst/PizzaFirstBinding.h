#pragma once
// Binds the pizza's mixing step into a scene container: the window, its controller and the
// view built from the "PizzaFirst" template under `canvas`. The container must already provide
// the signal bus, ITutorialDragSystem, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Pizza {

inline constexpr const char* kPizzaFirstTemplate = "PizzaFirst";

void BindPizzaFirst(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Pizza
