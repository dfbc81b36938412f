#pragma once
// Binds the cake's own steps after the mixing into a scene container: filling the forms,
// creaming and decorating, each window with its controller and its view built from the
// template of the window's name under `canvas`. The container must already provide the
// signal bus, ICakePutSystem, IAnalyticService and ISoundService (and, for the decorating step,
// the cake finish window's view).
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Cake {

void BindCakeSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Cake
