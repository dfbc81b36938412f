/*
 * Splits the common windows into two halves: one function binds the window objects, the other
 * binds each controller with its view under a given canvas. A scene's main installer calls the
 * first and its UI installer the second. Both take the same flag, and a scene's two calls must
 * agree on it.
 */
#include "Installers/MiniGames/SharedGameWindows.h"

#include "Installers/ShellTemplates.h"
#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "MiniGames/Ui/Windows/LoadingRefreshScreenWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace Installers::MiniGames {

using engine::di::Container;
using engine::di::SignalBus;
using namespace ::MiniGames::Ui;

void BindSharedGameWindows(Container& container, bool withLoadingRefresh) {
    // Bound under its own type as well, so that a resolve by concrete class and one by interface
    // reach the same single object.
    container.BindInterfacesAndSelfTo<Windows::GeneralSceneWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::FinishWindow>().AsSingle();
    if (withLoadingRefresh) container.BindInterfacesAndSelfTo<Windows::LoadingRefreshScreenWindow>().AsSingle();
}

void BindSharedGameViews(Container& container, engine::Node* canvas, bool withLoadingRefresh) {
    using Tessel::UiBindExtensions;
    UiBindExtensions::BindUiView<GeneralScene::GeneralSceneController, GeneralScene::GeneralSceneView>(
        container, Tessel::ViewTemplate::Named("GeneralScene"), canvas, [](Container& c) {
            return std::make_shared<GeneralScene::GeneralSceneController>(
                c.Resolve<GeneralScene::GeneralSceneView>(), c.Resolve<SignalBus>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
    UiBindExtensions::BindUiView<Finish::FinishController, Finish::FinishView>(
        container, Tessel::ViewTemplate::Named("Finish"), canvas, [](Container& c) {
            // Analytics, game data and sound are bound by ProjectInstaller, not by a game scene,
            // so the scene's container must be able to reach the project's bindings.
            return std::make_shared<Finish::FinishController>(
                c.Resolve<Finish::FinishView>(), c.Resolve<SignalBus>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<::MiniGames::Service::IGameDataService>(), c.Resolve<Tools::Sounds::ISoundService>());
        });
    if (!withLoadingRefresh) return;
    UiBindExtensions::BindUiView<LoadingRefreshScreen::LoadingRefreshScreenController,
                                 LoadingRefreshScreen::LoadingRefreshScreenView>(
        container, Tessel::ViewTemplate::Named("LoadingRefresh"), canvas, [](Container& c) {
            // ISelectMiniGamesService comes from the scene's own installer, as in
            // HotdogGameInstaller. It is a required resolve, so a scene that passes true must bind
            // it.
            return std::make_shared<LoadingRefreshScreen::LoadingRefreshScreenController>(
                c.Resolve<LoadingRefreshScreen::LoadingRefreshScreenView>(), c.Resolve<SignalBus>(),
                c.Resolve<::MiniGames::Service::ISelectMiniGamesService>());
        });
}

}  // namespace Installers::MiniGames
