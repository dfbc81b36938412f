#pragma once
// Binds the cake's oven step (its cupcakes dressed in the forms the child chose, from
// ICakePutSystem) and its finish into a scene container, each window with its controller and
// the view built from the template of the window's name under `canvas`. The container must
// already provide the signal bus, ICakePutSystem, IAnalyticService and ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Cake {

void BindCakeOvenSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Cake
