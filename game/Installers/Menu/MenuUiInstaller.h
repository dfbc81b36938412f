#pragma once
// The menu scene's canvas and the main menu, loading screen and carousel views.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::Menu {

class MenuUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "MenuCanvas";

    explicit MenuUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::Menu
