/*
 * Builds the menu canvas and binds three controller and view pairs to it. Each BindUiView call
 * names the view's template, the canvas and a factory that makes the controller from its resolved
 * view and services. The factories run later, so InstallBindings itself resolves none of those
 * services.
 */
#include "Installers/Menu/MenuUiInstaller.h"

#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/Menu/LoadingScreenController.h"
#include "MiniGames/Ui/Menu/MenuController.h"
#include "MiniGames/Ui/SelectMenuGame/SelectMenuController.h"
#include "Tessel/UiBindExtensions.h"

namespace Installers::Menu {

void MenuUiInstaller::InstallBindings(engine::di::Container& container) {
    namespace Ui = ::MiniGames::Ui;
    using Tessel::UiBindExtensions;
    using engine::di::Container;
    using engine::di::SignalBus;
    // The canvas is built first because all three bindings below need it as the parent for their
    // views.
    engine::Node* canvas = InstantiateCanvas(container, kCanvasTemplate, _sceneRoot).get();

    UiBindExtensions::BindUiView<Ui::Menu::MenuController, Ui::Menu::MenuView>(
        container, Tessel::ViewTemplate::Named("Menu"), canvas, [](Container& c) {
            return std::make_shared<Ui::Menu::MenuController>(c.Resolve<Ui::Menu::MenuView>(), c.Resolve<SignalBus>(),
                                                          c.Resolve<Tools::Analytic::IAnalyticService>(),
                                                          c.Resolve<Tools::Sounds::ISoundService>());
        });
    // The carousel is the only one of the three that also needs the game data service.
    UiBindExtensions::BindUiView<Ui::SelectMenuGame::SelectMenuController, Ui::SelectMenuGame::SelectMenuView>(
        container, Tessel::ViewTemplate::Named("SelectMenu"), canvas, [](Container& c) {
            return std::make_shared<Ui::SelectMenuGame::SelectMenuController>(
                c.Resolve<Ui::SelectMenuGame::SelectMenuView>(), c.Resolve<SignalBus>(),
                c.Resolve<Tools::Analytic::IAnalyticService>(), c.Resolve<::MiniGames::Service::IGameDataService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
    // The loading screen takes just its view and the signal bus. A new constructor argument on any
    // of these controllers must be resolved in its factory too.
    UiBindExtensions::BindUiView<Ui::Menu::LoadingScreenController, Ui::Menu::LoadingScreenView>(
        container, Tessel::ViewTemplate::Named("Loading"), canvas, [](Container& c) {
            return std::make_shared<Ui::Menu::LoadingScreenController>(c.Resolve<Ui::Menu::LoadingScreenView>(),
                                                                   c.Resolve<SignalBus>());
        });
}

}  // namespace Installers::Menu
