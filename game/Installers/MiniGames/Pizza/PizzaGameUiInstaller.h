#pragma once
// The Pizza scene's canvas and the views of its windows.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::MiniGames::Pizza {

class PizzaGameUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "PizzaCanvas";

    explicit PizzaGameUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::MiniGames::Pizza
