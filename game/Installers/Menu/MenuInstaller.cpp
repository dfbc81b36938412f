/*
 * Binds the menu's three windows and its manager, each as a single instance. The windows are bound
 * by interface and by their own type, while the manager can be reached only through its
 * interfaces.
 */
#include "Installers/Menu/MenuInstaller.h"

#include "MiniGames/Ui/Menu/MenuManager.h"
#include "MiniGames/Ui/Windows/LoadingWindow.h"
#include "MiniGames/Ui/Windows/MenuWindow.h"
#include "MiniGames/Ui/Windows/SelectMenuWindow.h"
#include "engine/di/Container.h"

namespace Installers::Menu {

void MenuInstaller::InstallBindings(engine::di::Container& container) {
    namespace Ui = ::MiniGames::Ui;
    container.BindInterfacesAndSelfTo<Ui::Windows::MenuWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Ui::Windows::SelectMenuWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Ui::Windows::LoadingWindow>().AsSingle();
    // The factory resolves its arguments when the manager is created, not while bindings are
    // installed. The signal bus and sound service are not bound here, so the container must be
    // able to get them elsewhere.
    container.BindInterfacesTo<Ui::Menu::MenuManager>().AsSingle().WithFactory([](engine::di::Container& c) {
        return std::make_shared<Ui::Menu::MenuManager>(c.Resolve<engine::di::SignalBus>(),
                                                   c.Resolve<Tools::Sounds::ISoundService>());
    });
}

}  // namespace Installers::Menu
