#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstBinding.h"

#include "MiniGames/Ui/Windows/HotdogFirstWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void BindHotdogFirst(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::HotdogFirstWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<HotdogFirstWindowController, HotdogFirstWindowView>(
        container, Tessel::ViewTemplate::Named(kHotdogFirstTemplate), canvas, [](engine::di::Container& c) {
            return std::make_shared<HotdogFirstWindowController>(
                c.Resolve<HotdogFirstWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Service::ISelectMiniGamesService>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
