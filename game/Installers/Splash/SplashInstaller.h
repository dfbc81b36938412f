#pragma once
// The splash scene's services and windows.
#include "engine/di/Installer.h"

namespace Installers::Splash {

class SplashInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::Splash
