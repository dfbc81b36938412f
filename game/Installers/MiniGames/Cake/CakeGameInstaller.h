#pragma once
// The Cake scene's services and windows. Its cooking steps join here as they are written.
#include "engine/di/Installer.h"

namespace Installers::MiniGames::Cake {

class CakeGameInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::MiniGames::Cake
