/*
 * Works in two phases: Install binds windows and services, and InstallUi binds the controllers
 * that use them. The signal bus must be bound before Install, which resolves it at once. The
 * controllers' own dependencies are looked up later, when their factories run.
 */
#include "Installers/ParentsInstaller.h"

#include "Core/ParentsMath/IntegerAdditionMathLock.h"
#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "Core/SettingsProjectURL.h"
#include "MiniGames/Ui/Windows/ParentsMathWindow.h"
#include "MiniGames/Ui/Windows/SettingsWindow.h"
#include "Tessel/UiBindExtensions.h"
#include "Tools/CrossPromo/CrossPromoFeed.h"
#include "engine/di/SignalBus.h"

namespace Installers {

using engine::di::Container;

void ParentsInstaller::Install(Container& container) {
    auto bus = container.Resolve<engine::di::SignalBus>();
    // ProjectInstaller::DeclareSignals has the same guard and runs just before Install. Whichever
    // comes first declares the signal and the other leaves it alone, so the bus sees one
    // declaration.
    if (!bus->IsDeclared<Core::ParentsMath::SignalOpenParentsMathWindow>())
        bus->DeclareSignal<Core::ParentsMath::SignalOpenParentsMathWindow>().OptionalSubscriber();

    container.BindInterfacesTo<Core::ParentsMath::IntegerAdditionMathLock>().AsSingle();
    // The link list is loaded when the factory runs, not during installation. The promotion feed
    // below is built the same way.
    container.BindInterfacesTo<Core::SettingsProjectURL>().AsSingle().WithFactory([](Container&) {
        return std::make_shared<Core::SettingsProjectURL>(Core::SettingsProjectURL::LoadShipped());
    });
    container.BindInterfacesAndSelfTo<MiniGames::Ui::Windows::ParentsMathWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<MiniGames::Ui::Windows::SettingsWindow>().AsSingle();
    container.BindInterfacesTo<Tools::CrossPromo::CrossPromoFeed>().AsSingle().WithFactory([](Container&) {
        return std::make_shared<Tools::CrossPromo::CrossPromoFeed>(Tools::CrossPromo::CrossPromoFeed::FromDevice());
    });
}

void ParentsInstaller::InstallUi(Container& container, engine::Node* projectCanvas) {
    namespace Ui = MiniGames::Ui;
    using Tessel::UiBindExtensions;
    using Tessel::ViewTemplate;
    UiBindExtensions::BindUiView<Ui::ParentsMath::ParentMathController, Ui::ParentsMath::ParentMathView>(
        container, ViewTemplate::Named(kGateTemplate), projectCanvas, [](Container& c) {
            // TryResolve makes sound optional: the gate can be built in a container without a
            // sound service, so the controller has to accept an empty pointer there. The view, the
            // bus and the lock are required.
            return std::make_shared<Ui::ParentsMath::ParentMathController>(
                c.Resolve<Ui::ParentsMath::ParentMathView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Core::ParentsMath::IMathLock<int>>(), c.TryResolve<Tools::Sounds::ISoundService>());
        });
    UiBindExtensions::BindUiView<Ui::Settings::SettingsController, Ui::Settings::SettingsView>(
        container, ViewTemplate::Named(kSettingsTemplate), projectCanvas, [](Container& c) {
            // The link list is required and comes from Install, whereas analytics and sound may
            // both be absent.
            return std::make_shared<Ui::Settings::SettingsController>(
                c.Resolve<Ui::Settings::SettingsView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Core::ISettingsProjectURL>(), c.TryResolve<Tools::Analytic::IAnalyticService>(),
                c.TryResolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace Installers
