#include "Installers/MiniGames/Hotdog/HotdogGameUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"

namespace Installers::MiniGames::Hotdog {

void HotdogGameUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    BindSharedGameViews(container, canvas.get(), true);
}

}  // namespace Installers::MiniGames::Hotdog
