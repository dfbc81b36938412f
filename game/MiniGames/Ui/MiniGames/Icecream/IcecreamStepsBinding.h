#pragma once
// Binds the ice-cream steps after the mixing step into a scene container: the fruit and
// chocolate, stirring, freezer, form, scoops, decoration and finish, each window with its
// controller and its view built from the template of the window's name under `canvas`. The
// container must already provide the signal bus, ISelectCapSystem, IAnalyticService and
// ISoundService.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void BindIcecreamSteps(engine::di::Container& container, engine::Node* canvas);

}  // namespace MiniGames::Ui::MiniGames::Icecream
