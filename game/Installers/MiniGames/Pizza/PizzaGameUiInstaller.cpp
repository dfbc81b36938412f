/*
 * Creates the canvas under the scene root and hands it as parent to the shared views, the first
 * step and the other steps.
 */
#include "Installers/MiniGames/Pizza/PizzaGameUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstBinding.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaStepsBinding.h"

namespace Installers::MiniGames::Pizza {

void PizzaGameUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // False matches PizzaGameInstaller, which binds no loading-refresh window.
    BindSharedGameViews(container, canvas.get(), false);
    ::MiniGames::Ui::MiniGames::Pizza::BindPizzaFirst(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Pizza::BindPizzaSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Pizza
