#include "MiniGames/Ui/MiniGames/Icecream/IcecreamStepsBinding.h"

#include "MiniGames/Ui/Windows/FinishIcecreamWindow.h"
#include "MiniGames/Ui/Windows/FiveIcecreamWindow.h"
#include "MiniGames/Ui/Windows/FourthIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SecondIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SevenIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SixIcecreamWindow.h"
#include "MiniGames/Ui/Windows/ThirdIcecreamWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::di::Container;
using engine::di::SignalBus;
using Systems::ISelectCapSystem;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindIcecreamSteps(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::SecondIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::ThirdIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::FourthIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::FiveIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::SixIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::SevenIcecreamWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::FinishIcecreamWindow>().AsSingle();

    UiBindExtensions::BindUiView<IcecreamSecondWindowController, IcecreamSecondWindowView>(
        container, ViewTemplate::Named("IcecreamSecond"), canvas, [](Container& c) {
            return std::make_shared<IcecreamSecondWindowController>(
                c.Resolve<IcecreamSecondWindowView>(), c.Resolve<SignalBus>(), c.Resolve<IAnalyticService>(),
                c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamThirdWindowController, IcecreamThirdWindowView>(
        container, ViewTemplate::Named("IcecreamThird"), canvas, [](Container& c) {
            return std::make_shared<IcecreamThirdWindowController>(
                c.Resolve<IcecreamThirdWindowView>(), c.Resolve<SignalBus>(), c.Resolve<IAnalyticService>(),
                c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamFourthWindowController, IcecreamFourthWindowView>(
        container, ViewTemplate::Named("IcecreamFourth"), canvas, [](Container& c) {
            return std::make_shared<IcecreamFourthWindowController>(
                c.Resolve<IcecreamFourthWindowView>(), c.Resolve<SignalBus>(), c.Resolve<IAnalyticService>(),
                c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamFiveWindowController, IcecreamFiveWindowView>(
        container, ViewTemplate::Named("IcecreamFive"), canvas, [](Container& c) {
            return std::make_shared<IcecreamFiveWindowController>(
                c.Resolve<IcecreamFiveWindowView>(), c.Resolve<SignalBus>(), c.Resolve<ISelectCapSystem>(),
                c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamSixWindowController, IcecreamSixWindowView>(
        container, ViewTemplate::Named("IcecreamSix"), canvas, [](Container& c) {
            return std::make_shared<IcecreamSixWindowController>(
                c.Resolve<IcecreamSixWindowView>(), c.Resolve<SignalBus>(), c.Resolve<ISelectCapSystem>(),
                c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamSevenWindowController, IcecreamSevenWindowView>(
        container, ViewTemplate::Named("IcecreamSeven"), canvas, [](Container& c) {
            return std::make_shared<IcecreamSevenWindowController>(
                c.Resolve<IcecreamSevenWindowView>(), c.Resolve<SignalBus>(), c.Resolve<ISelectCapSystem>(),
                c.Resolve<IcecreamSixWindowView>(), c.Resolve<IcecreamFinishView>(), c.Resolve<IAnalyticService>(),
                c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<IcecreamFinishController, IcecreamFinishView>(
        container, ViewTemplate::Named("IcecreamFinish"), canvas, [](Container& c) {
            return std::make_shared<IcecreamFinishController>(c.Resolve<IcecreamFinishView>(), c.Resolve<SignalBus>(),
                                                              c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
