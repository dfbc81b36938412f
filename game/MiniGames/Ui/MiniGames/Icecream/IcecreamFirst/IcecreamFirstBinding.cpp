#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstBinding.h"

#include "MiniGames/Ui/Windows/FirstIcecreamWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void BindIcecreamFirst(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::FirstIcecreamWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<IcecreamFirstWindowController, IcecreamFirstWindowView>(
        container, Tessel::ViewTemplate::Named(kIcecreamFirstTemplate), canvas, [](engine::di::Container& c) {
            return std::make_shared<IcecreamFirstWindowController>(
                c.Resolve<IcecreamFirstWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Service::ISelectMiniGamesService>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
