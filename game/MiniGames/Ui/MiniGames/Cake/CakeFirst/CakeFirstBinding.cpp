#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/CakeFirstBinding.h"

#include "MiniGames/Ui/Windows/CakeFirstWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Cake {

void BindCakeFirst(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::CakeFirstWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<FirstCakeWindowController, FirstCakeWindowView>(
        container, Tessel::ViewTemplate::Named(kCakeFirstTemplate), canvas, [](engine::di::Container& c) {
            return std::make_shared<FirstCakeWindowController>(
                c.Resolve<FirstCakeWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Service::ISelectMiniGamesService>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Cake
