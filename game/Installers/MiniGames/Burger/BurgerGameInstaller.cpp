#include "Installers/MiniGames/Burger/BurgerGameInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "MiniGames/Systems/Impls/BurgerIngredientSystem.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Burger {

void BurgerGameInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<::MiniGames::Service::SelectMiniGamesService>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::BurgerIngredientSystem>().AsSingle();
    BindSharedGameWindows(container, true);
    // The first step (bound with its view by the UI installer) starts the music and the overlay.
}

}  // namespace Installers::MiniGames::Burger
