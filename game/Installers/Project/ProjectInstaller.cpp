/*
 * Applies the run-wide settings, then fills the project container. The signal bus goes in first
 * among the bindings because DeclareSignals and ParentsInstaller::Install need it while
 * installation is still going on. Services built by factories take their dependencies later, so
 * their bindings depend less on order.
 */
#include "Installers/Project/ProjectInstaller.h"

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "Installers/ParentsInstaller.h"
#include "MiniGames/Service/Impls/GameDataService.h"
#include "Tools/Analytic/AnalyticService.h"
#include "Tools/RateUs/RateUsAndroidService.h"
#include "Tools/Sounds/SoundService.h"
#include "engine/analytics/AnalyticsStartup.h"
#include "engine/attribution/AttributionSdk.h"
#include "engine/consent/ConsentSdk.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/input/Input.h"

namespace Installers::Project {

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
    // Follows the display: a 120 Hz screen gives a target of 120 frames per second.
    engine::Time::targetFrameRate = engine::Time::screenRefreshRate;
    // The carousel's swipes and every drag of the games expect a single finger.
    engine::Input::SetMultiTouchEnabled(false);
    engine::di::InstallSignalBus(container);
    engine::attribution::AttributionSdk::Start();

    container.BindInterfacesTo<Tools::Analytic::AnalyticService>().AsSingle();
    container.BindInterfacesTo<MiniGames::Service::GameDataService>().AsSingle();
    // Copied to a local so that the factory captures the node pointer and not this installer,
    // which may be gone when the factory runs. The node itself must still exist by then.
    engine::Node* root = _persistentRoot;
    container.BindInterfacesTo<Tools::Sounds::SoundService>().AsSingle().WithFactory([root](engine::di::Container& c) {
        return std::make_shared<Tools::Sounds::SoundService>(c.Resolve<Tools::Sounds::IAudioManagerSelect>(), root);
    });
    container.BindInterfacesTo<Tools::RateUs::RateUsAndroidService>().AsSingle();
    // Unlike the factory bindings, this creates the consent object right here, during
    // installation.
    container.Bind<engine::consent::IConsentSdk>().FromInstance(engine::consent::CreateConsentSdk());

    DeclareSignals(*container.Resolve<engine::di::SignalBus>());
    ParentsInstaller::Install(container);

    // Keeps a second run of the installer in the same process from creating another start-up
    // object.
    if (!engine::analytics::AnalyticsStartup::IsInstantiated()) engine::analytics::AnalyticsStartup::Instantiate();
}

void ProjectInstaller::DeclareSignals(engine::di::SignalBus& signalBus) {
    // Until the parents' gate listens, a press that asks for it simply gets no answer.
    if (!signalBus.IsDeclared<Core::ParentsMath::SignalOpenParentsMathWindow>())
        signalBus.DeclareSignal<Core::ParentsMath::SignalOpenParentsMathWindow>().OptionalSubscriber();
}

}  // namespace Installers::Project
