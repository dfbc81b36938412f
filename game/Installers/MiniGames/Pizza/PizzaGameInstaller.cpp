#include "Installers/MiniGames/Pizza/PizzaGameInstaller.h"

#include "Installers/MiniGames/OverlayOnlyStart.h"
#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "MiniGames/Systems/Impls/TutorialDragSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Pizza {

void PizzaGameInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    container.BindInterfacesTo<::MiniGames::Systems::TutorialDragSystem>().AsSingle();
    BindSharedGameWindows(container, false);
    OverlayOnlyStart::Bind(container, Tools::Sounds::GameSounds::GamePlayMusicFirst, 1.0f);
}

}  // namespace Installers::MiniGames::Pizza
