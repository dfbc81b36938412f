#include "Installers/MiniGames/Cake/CakeGameInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "MiniGames/Systems/Impls/CakePutSystem.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Cake {

void CakeGameInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::CakePutSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<::MiniGames::Service::SelectMiniGamesService>().AsSingle();
    BindSharedGameWindows(container, true);
    // The first step (bound with its view by the UI installer) starts the music and the overlay.
}

}  // namespace Installers::MiniGames::Cake
