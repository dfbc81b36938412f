#include "Installers/MiniGames/Pizza/PizzaGameInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Systems/Impls/CakePutSystem.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "MiniGames/Systems/Impls/TutorialDragSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Pizza {

void PizzaGameInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::CakePutSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::TutorialDragSystem>().AsSingle();
    BindSharedGameWindows(container, false);
    // The first step (bound with its view by the UI installer) starts the music and the overlay.
}

}  // namespace Installers::MiniGames::Pizza
