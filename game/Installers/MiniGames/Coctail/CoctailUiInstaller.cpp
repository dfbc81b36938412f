/*
 * Creates the scene's canvas from its template, then hangs the shared windows' views and the
 * cocktail steps under it, all through the same container.
 */
#include "Installers/MiniGames/Coctail/CoctailUiInstaller.h"

#include "Installers/MiniGames/SharedGameWindows.h"
#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStepsBinding.h"

namespace Installers::MiniGames::Coctail {

void CoctailUiInstaller::InstallBindings(engine::di::Container& container) {
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    // False leaves the loading-refresh view out.
    BindSharedGameViews(container, canvas.get(), false);
    ::MiniGames::Ui::MiniGames::Coctail::BindCocktailSteps(container, canvas.get());
}

}  // namespace Installers::MiniGames::Coctail
