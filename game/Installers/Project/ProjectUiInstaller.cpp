#include "Installers/Project/ProjectUiInstaller.h"

#include "Installers/ShellTemplates.h"

namespace Installers::Project {

void ProjectUiInstaller::InstallBindings(engine::di::Container& container) {
    _canvas = InstantiateCanvas(container, kCanvasTemplate, _persistentRoot);
    // The settings and parents' gate pairs are bound under _canvas here once they exist.
}

}  // namespace Installers::Project
