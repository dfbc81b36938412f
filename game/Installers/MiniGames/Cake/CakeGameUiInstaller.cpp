/*
 * Builds the Cake canvas under the scene root and binds the shared views, the first step, the oven
 * steps and the remaining steps to it, so the canvas must exist before any binding.
 */
#include "Installers/MiniGames/Cake/CakeGameUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/CakeFirstBinding.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeOvenStepsBinding.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeStepsBinding.h"

namespace Installers::MiniGames::Cake {

void CakeGameUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // Passes the same flag value as CakeGameInstaller gives BindSharedGameWindows.
    BindSharedGameViews(container, canvas.get(), true);
    ::MiniGames::Ui::MiniGames::Cake::BindCakeFirst(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Cake::BindCakeOvenSteps(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Cake::BindCakeSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Cake
