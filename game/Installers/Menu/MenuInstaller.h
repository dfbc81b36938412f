#pragma once
// The menu scene's windows and its start-up manager.
#include "engine/di/Installer.h"

namespace Installers::Menu {

class MenuInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::Menu
