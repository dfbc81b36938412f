#pragma once
// The project's data assets: the sound table (the settings' link list joins it with the
// parents' gate).
#include "engine/di/Installer.h"

namespace Installers::Project {

class SettingsMonoInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::Project
