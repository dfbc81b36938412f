#include "Installers/MiniGames/Coctail/CoctailInstaller.h"

#include "Installers/MiniGames/OverlayOnlyStart.h"
#include "Installers/MiniGames/SharedGameWindows.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames::Coctail {

void CoctailInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<::MiniGames::Systems::ProgressBarSystem>().AsSingle();
    BindSharedGameWindows(container, false);
    OverlayOnlyStart::Bind(container, Tools::Sounds::GameSounds::GamePlayMusicFourth, 1.0f);
}

}  // namespace Installers::MiniGames::Coctail
