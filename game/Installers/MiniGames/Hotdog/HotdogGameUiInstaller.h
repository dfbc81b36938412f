#pragma once
// The HotDog scene's canvas and the views of its windows.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::MiniGames::Hotdog {

class HotdogGameUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "HotDogCanvas";

    explicit HotdogGameUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::MiniGames::Hotdog
