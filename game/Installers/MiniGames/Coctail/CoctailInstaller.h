#pragma once
// The Cocktail scene's services (the chosen fruits and the drink) and its shared windows.
#include "engine/di/Installer.h"

namespace Installers::MiniGames::Coctail {

class CoctailInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Installers::MiniGames::Coctail
