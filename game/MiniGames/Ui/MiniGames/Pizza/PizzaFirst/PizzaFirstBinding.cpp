#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstBinding.h"

#include "MiniGames/Ui/Windows/PizzaFirstWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void BindPizzaFirst(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::PizzaFirstWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<PizzaFirstWindowController, PizzaFirstWindowView>(
        container, Tessel::ViewTemplate::Named(kPizzaFirstTemplate), canvas, [](engine::di::Container& c) {
            return std::make_shared<PizzaFirstWindowController>(
                c.Resolve<PizzaFirstWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Systems::ITutorialDragSystem>(), c.Resolve<Tools::Analytic::IAnalyticService>(),
                c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
