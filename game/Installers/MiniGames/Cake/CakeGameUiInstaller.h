#pragma once
// The Cake scene's canvas and the views of its windows.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::MiniGames::Cake {

class CakeGameUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "CakeCanvas";

    explicit CakeGameUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::MiniGames::Cake
