/*
 * Binds the sound settings as one shared instance, loaded when the factory runs and not while the
 * installer does.
 */
#include "Installers/Project/SettingsMonoInstaller.h"

#include "Tools/Sounds/SettingsSounds.h"
#include "engine/di/Container.h"

namespace Installers::Project {

void SettingsMonoInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Tools::Sounds::SettingsSounds>().AsSingle().WithFactory(
        [](engine::di::Container&) { return Tools::Sounds::SettingsSounds::Load(); });
}

}  // namespace Installers::Project
