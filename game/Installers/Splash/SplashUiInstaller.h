#pragma once
// The splash scene's canvas and its one view.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::Splash {

class SplashUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "SplashCanvas";

    explicit SplashUiInstaller(engine::Node& sceneRoot) : _sceneRoot(sceneRoot) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Node& _sceneRoot;
};

}  // namespace Installers::Splash
