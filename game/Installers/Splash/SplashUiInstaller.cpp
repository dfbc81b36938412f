/*
 * Creates the splash canvas and binds one controller with its view under it.
 */
#include "Installers/Splash/SplashUiInstaller.h"

#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/Splash/SplashController.h"
#include "Tessel/UiBindExtensions.h"

namespace Installers::Splash {

void SplashUiInstaller::InstallBindings(engine::di::Container& container) {
    using namespace ::MiniGames::Ui::Splash;
    engine::NodePtr canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot);
    Tessel::UiBindExtensions::BindUiView<SplashController, SplashView>(
        container, Tessel::ViewTemplate::Named("Splash"), canvas.get(), [](engine::di::Container& c) {
            // The lambda captures nothing, so it can run after InstallBindings has returned and
            // its local canvas handle is gone.
            return std::make_shared<SplashController>(c.Resolve<SplashView>(), c.Resolve<engine::di::SignalBus>());
        });
}

}  // namespace Installers::Splash
