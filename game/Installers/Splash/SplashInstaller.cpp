/*
 * Binds the splash window and the splash manager, which a factory builds from five services.
 */
#include "Installers/Splash/SplashInstaller.h"

#include "MiniGames/Ui/Splash/SplashManager.h"
#include "MiniGames/Ui/Windows/SplashWindow.h"
#include "engine/di/Container.h"

namespace Installers::Splash {

void SplashInstaller::InstallBindings(engine::di::Container& container) {
    using ::MiniGames::Ui::Splash::SplashManager;
    // All five are required and are bound by ProjectInstaller, so the project's bindings must be
    // within this container's reach when the manager is built.
    container.BindInterfacesTo<SplashManager>().AsSingle().WithFactory([](engine::di::Container& c) {
        return std::make_shared<SplashManager>(
            c.Resolve<Tools::Sounds::ISoundService>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
            c.Resolve<::MiniGames::Service::IGameDataService>(), c.Resolve<Tools::RateUs::IRateUsService>(),
            c.Resolve<engine::consent::IConsentSdk>());
    });
    container.BindInterfacesAndSelfTo<::MiniGames::Ui::Windows::SplashWindow>().AsSingle();
}

}  // namespace Installers::Splash
