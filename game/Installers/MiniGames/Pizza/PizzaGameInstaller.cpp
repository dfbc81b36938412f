#include "Installers/MiniGames/Pizza/PizzaGameInstaller.h"

#include "Installers/MiniGames/OverlayOnlyStart.h"
#include "Installers/MiniGames/SharedGameWindows.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Pizza {

void PizzaGameInstaller::InstallBindings(engine::di::Container& container) {
    BindSharedGameWindows(container, false);
    OverlayOnlyStart::Bind(container, Tools::Sounds::GameSounds::GamePlayMusicFirst, 1.0f);
}

}  // namespace Installers::MiniGames::Pizza
