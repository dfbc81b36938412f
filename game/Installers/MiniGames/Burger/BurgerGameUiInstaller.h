#pragma once
// The Burger scene's canvas and the views of its windows.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::MiniGames::Burger {

class BurgerGameUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "BurgerCanvas";

    explicit BurgerGameUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::MiniGames::Burger
