/*
 * Creates the canvas, keeps its handle for Canvas(), which is null until then, and binds the
 * parents' views under it.
 */
#include "Installers/Project/ProjectUiInstaller.h"

#include "Installers/ParentsInstaller.h"
#include "Installers/ShellTemplates.h"

namespace Installers::Project {

void ProjectUiInstaller::InstallBindings(engine::di::Container& container) {
    _canvas = InstantiateCanvas(container, kCanvasTemplate, _persistentRoot);
    ParentsInstaller::InstallUi(container, _canvas.get());
}

}  // namespace Installers::Project
