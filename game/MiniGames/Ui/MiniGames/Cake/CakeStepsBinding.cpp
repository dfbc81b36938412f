#include "MiniGames/Ui/MiniGames/Cake/CakeStepsBinding.h"

#include "MiniGames/Ui/Windows/CakeFinishWindow.h"
#include "MiniGames/Ui/Windows/CakeFiveWindow.h"
#include "MiniGames/Ui/Windows/CakeFourthWindow.h"
#include "MiniGames/Ui/Windows/SecondCakeWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Cake {

using engine::di::Container;
using engine::di::SignalBus;
using Systems::ICakePutSystem;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindCakeSteps(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::SecondCakeWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::CakeFourthWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::CakeFiveWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<Windows::CakeFinishWindow>().AsSingle();

    UiBindExtensions::BindUiView<SecondCakeController, SecondCakeView>(
        container, ViewTemplate::Named("SecondCake"), canvas, [](Container& c) {
            return std::make_shared<SecondCakeController>(c.Resolve<SecondCakeView>(), c.Resolve<SignalBus>(),
                                                          c.Resolve<ICakePutSystem>(), c.Resolve<IAnalyticService>(),
                                                          c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<FourthCakeWindowController, FourthCakeWindowView>(
        container, ViewTemplate::Named("FourthCake"), canvas, [](Container& c) {
            return std::make_shared<FourthCakeWindowController>(
                c.Resolve<FourthCakeWindowView>(), c.Resolve<SignalBus>(), c.Resolve<ICakePutSystem>(),
                c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<FiveCakeWindowController, FiveCakeWindowView>(
        container, ViewTemplate::Named("FiveCake"), canvas, [](Container& c) {
            return std::make_shared<FiveCakeWindowController>(
                c.Resolve<FiveCakeWindowView>(), c.Resolve<SignalBus>(), c.Resolve<ICakePutSystem>(),
                c.Resolve<FinishCakeWindowView>(), c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    UiBindExtensions::BindUiView<FinishCakeWindowController, FinishCakeWindowView>(
        container, ViewTemplate::Named("CakeFinish"), canvas, [](Container& c) {
            return std::make_shared<FinishCakeWindowController>(c.Resolve<FinishCakeWindowView>(),
                                                                c.Resolve<SignalBus>(), c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Cake
