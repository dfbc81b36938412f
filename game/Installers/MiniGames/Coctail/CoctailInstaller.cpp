#include "Installers/MiniGames/Coctail/CoctailInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Service/Impls/SelectFruitService.h"
#include "MiniGames/Service/Impls/SelectMiniGamesCocktailService.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Coctail {

void CoctailInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    // One drink per visit: both live as long as the scene.
    container.BindInterfacesTo<::MiniGames::Service::SelectFruitService>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Service::SelectMiniGamesCocktailService>().AsSingle().WithFactory(
        [](engine::di::Container& c) {
            return std::make_shared<::MiniGames::Service::SelectMiniGamesCocktailService>(
                c.Resolve<engine::di::SignalBus>());
        });
    BindSharedGameWindows(container, false);
    // The first step (bound with its view by the UI installer) starts the music and the overlay.
}

}  // namespace Installers::MiniGames::Coctail
