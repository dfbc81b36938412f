/*
 * Builds the Burger canvas under the scene root, then binds the shared views and the views of the
 * cooking steps to it. The step bindings are split into first step, bun steps and frying steps,
 * all given the same canvas.
 */
#include "Installers/MiniGames/Burger/BurgerGameUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerBunStepsBinding.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstBinding.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFryingStepsBinding.h"

namespace Installers::MiniGames::Burger {

void BurgerGameUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // Passes the same flag value as BurgerGameInstaller gives BindSharedGameWindows.
    BindSharedGameViews(container, canvas.get(), true);
    ::MiniGames::Ui::MiniGames::Burger::BindBurgerFirst(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Burger::BindBurgerBunSteps(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Burger::BindBurgerFryingSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Burger
