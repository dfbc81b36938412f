/*
 * Registers the scene's systems and its selection service as single instances, then the shared
 * windows without the loading-refresh screen.
 */
#include "Installers/MiniGames/Icecream/IcecreamInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "MiniGames/Systems/Impls/CakePutSystem.h"
#include "MiniGames/Systems/Impls/IcecreamChangeSystem.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "MiniGames/Systems/Impls/SelectCapSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Icecream {

void IcecreamInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::CakePutSystem>().AsSingle();
    // Bound to its interfaces only: a resolve by the concrete class does not find this binding,
    // while the Hotdog scene's binding allows both.
    container.BindInterfacesTo<::MiniGames::Service::SelectMiniGamesService>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::SelectCapSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::IcecreamChangeSystem>().AsSingle();
    // False pairs with the false in IcecreamUiInstaller; change the two together.
    BindSharedGameWindows(container, false);
    // The first step (bound with its view by the UI installer) starts the music and the overlay.
}

}  // namespace Installers::MiniGames::Icecream
