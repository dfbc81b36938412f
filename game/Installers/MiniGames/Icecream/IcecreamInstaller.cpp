#include "Installers/MiniGames/Icecream/IcecreamInstaller.h"

#include "Installers/MiniGames/OverlayOnlyStart.h"
#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Icecream {

void IcecreamInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Service::SelectMiniGamesService>().AsSingle();
    BindSharedGameWindows(container, false);
    OverlayOnlyStart::Bind(container, Tools::Sounds::GameSounds::GamePlayMusicThird, 0.6f);
}

}  // namespace Installers::MiniGames::Icecream
