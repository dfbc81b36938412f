#pragma once
// The Pizza scene's services and windows. Its cooking steps join here as they are written.
#include "engine/di/Installer.h"

namespace Installers::MiniGames::Pizza {

class PizzaGameInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::MiniGames::Pizza
