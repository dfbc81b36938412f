#include "MiniGames/Ui/MiniGames/Pizza/PizzaStepsBinding.h"

#include "MiniGames/Ui/Windows/BakerPizzaWindow.h"
#include "MiniGames/Ui/Windows/FinishPizzaWindow.h"
#include "MiniGames/Ui/Windows/PizzaFourthWindow.h"
#include "MiniGames/Ui/Windows/PizzaSecondWindow.h"
#include "MiniGames/Ui/Windows/PizzaThirdWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using engine::di::Container;
using engine::di::SignalBus;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindPizzaSteps(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::PizzaSecondWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::PizzaThirdWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::PizzaFourthWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::BakerPizzaWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::FinishPizzaWindow>().AsSingle();

    UiBindExtensions::BindUiView<PizzaSecondWindowController, PizzaSecondWindowView>(
        container, ViewTemplate::Named("PizzaSecond"), canvas, [](Container& c) {
            return std::make_shared<PizzaSecondWindowController>(c.Resolve<PizzaSecondWindowView>(),
                                                                 c.Resolve<SignalBus>(), c.Resolve<IAnalyticService>(),
                                                                 c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<PizzaThirdWindowController, PizzaThirdWindowView>(
        container, ViewTemplate::Named("PizzaThird"), canvas, [](Container& c) {
            return std::make_shared<PizzaThirdWindowController>(c.Resolve<PizzaThirdWindowView>(),
                                                                c.Resolve<SignalBus>(), c.Resolve<IAnalyticService>(),
                                                                c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<PizzaFourthWindowController, PizzaFourthWindowView>(
        container, ViewTemplate::Named("PizzaFourth"), canvas, [](Container& c) {
            return std::make_shared<PizzaFourthWindowController>(
                c.Resolve<PizzaFourthWindowView>(), c.Resolve<SignalBus>(), c.Resolve<BakerPizzaView>(),
                c.Resolve<PizzaThirdWindowView>(), c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<BakerPizzaController, BakerPizzaView>(
        container, ViewTemplate::Named("BakerPizza"), canvas, [](Container& c) {
            return std::make_shared<BakerPizzaController>(
                c.Resolve<BakerPizzaView>(), c.Resolve<SignalBus>(), c.Resolve<PizzaFourthWindowView>(),
                c.Resolve<FinishPizzaView>(), c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<FinishPizzaController, FinishPizzaView>(
        container, ViewTemplate::Named("FinishPizza"), canvas, [](Container& c) {
            return std::make_shared<FinishPizzaController>(c.Resolve<FinishPizzaView>(), c.Resolve<SignalBus>(),
                                                           c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
