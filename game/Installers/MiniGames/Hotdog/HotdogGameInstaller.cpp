/*
 * Binds the selection service, the shared windows including the loading-refresh screen, and a
 * start object that plays the music and opens the overlay.
 */
#include "Installers/MiniGames/Hotdog/HotdogGameInstaller.h"

#include "Installers/MiniGames/OverlayOnlyStart.h"
#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Hotdog {

void HotdogGameInstaller::InstallBindings(engine::di::Container& container) {
    // The loading-refresh controller resolves ISelectMiniGamesService, so a scene that passes true
    // below needs such a binding.
    container.BindInterfacesAndSelfTo<::MiniGames::Service::SelectMiniGamesService>().AsSingle();
    BindSharedGameWindows(container, true);
    OverlayOnlyStart::Bind(container, Tools::Sounds::GameSounds::GamePlayMusicSix, 0.6f);
}

}  // namespace Installers::MiniGames::Hotdog
