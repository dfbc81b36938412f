#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstBinding.h"

#include "MiniGames/Ui/Windows/BurgerFirstWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Burger {

void BindBurgerFirst(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::BurgerFirstWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<BurgerFirstWindowController, BurgerFirstWindowView>(
        container, Tessel::ViewTemplate::Named(kBurgerFirstTemplate), canvas, [](engine::di::Container& c) {
            return std::make_shared<BurgerFirstWindowController>(
                c.Resolve<BurgerFirstWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Service::ISelectMiniGamesService>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Burger
