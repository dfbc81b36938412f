/*
 * Instantiates the canvas first, because each view bound afterwards takes it as parent, then adds
 * the shared views and those of the first, bun and frying steps.
 */
#include "Installers/MiniGames/Hotdog/HotdogGameUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogBunStepsBinding.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstBinding.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFryingStepsBinding.h"

namespace Installers::MiniGames::Hotdog {

void HotdogGameUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // Must agree with the flag HotdogGameInstaller gives to BindSharedGameWindows, so that the
    // loading-refresh window and its controller are both bound.
    BindSharedGameViews(container, canvas.get(), true);
    ::MiniGames::Ui::MiniGames::Hotdog::BindHotdogFirst(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Hotdog::BindHotdogBunSteps(container, canvas.get());
    ::MiniGames::Ui::MiniGames::Hotdog::BindHotdogFryingSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Hotdog
