/*
 * Creates the canvas under the scene root and passes it as parent to the shared views, the first
 * step and the other steps.
 */
#include "Installers/MiniGames/Icecream/IcecreamUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstBinding.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamStepsBinding.h"

namespace Installers::MiniGames::Icecream {

void IcecreamUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // False because IcecreamInstaller binds no loading-refresh window for this view to belong to.
    BindSharedGameViews(container, canvas.get(), false);
    ::MiniGames::Ui::MiniGames::Icecream::BindIcecreamFirst(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Icecream::BindIcecreamSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Icecream
