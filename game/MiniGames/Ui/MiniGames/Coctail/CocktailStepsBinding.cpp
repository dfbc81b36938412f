#include "MiniGames/Ui/MiniGames/Coctail/CocktailStepsBinding.h"

#include "MiniGames/Ui/Windows/FinishCoctailWindow.h"
#include "MiniGames/Ui/Windows/FirstCocktailWindow.h"
#include "MiniGames/Ui/Windows/FiveAdditionFruitWindow.h"
#include "MiniGames/Ui/Windows/FourSelectCapWindow.h"
#include "MiniGames/Ui/Windows/SecondClearFruitCocktailWindow.h"
#include "MiniGames/Ui/Windows/SecondDivideFruitWindow.h"
#include "MiniGames/Ui/Windows/SecondFruitNinjaWindow.h"
#include "MiniGames/Ui/Windows/SecondWatermelonWindow.h"
#include "MiniGames/Ui/Windows/ThirdMixerCocktailWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using engine::di::Container;
using engine::di::SignalBus;
using ::MiniGames::Service::ISelectFruitService;
using ::MiniGames::Service::ISelectMiniGamesCocktailService;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

namespace {
// The steps whose controller takes the view, the bus, the drink, analytics and sound.
template <class TWindow, class TController, class TView>
void BindDrinkStep(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<TWindow>().AsSingle();
    UiBindExtensions::BindUiView<TController, TView>(container, ViewTemplate::Named(TWindow().Name()), canvas, [](Container& c) {
        return std::make_shared<TController>(c.Resolve<TView>(), c.Resolve<SignalBus>(),
                                             c.Resolve<ISelectMiniGamesCocktailService>(), c.Resolve<IAnalyticService>(),
                                             c.Resolve<ISoundService>());
    });
}
// The steps that also need the chosen fruits and the slicing view.
template <class TWindow, class TController, class TView>
void BindFruitStep(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<TWindow>().AsSingle();
    UiBindExtensions::BindUiView<TController, TView>(container, ViewTemplate::Named(TWindow().Name()), canvas, [](Container& c) {
        return std::make_shared<TController>(c.Resolve<TView>(), c.Resolve<SignalBus>(), c.Resolve<ISelectFruitService>(),
                                             c.Resolve<ISelectMiniGamesCocktailService>(),
                                             c.Resolve<SecondWindowFruitNinjaView>(), c.Resolve<IAnalyticService>(),
                                             c.Resolve<ISoundService>());
    });
}
}  // namespace

void BindCocktailSteps(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::FirstCocktailWindow>().AsSingle();
    UiBindExtensions::BindUiView<FirstWindowCocktailController, FirstWindowCocktailView>(
        container, ViewTemplate::Named("FirstCocktail"), canvas, [](Container& c) {
            return std::make_shared<FirstWindowCocktailController>(
                c.Resolve<FirstWindowCocktailView>(), c.Resolve<SignalBus>(), c.Resolve<ISelectFruitService>(),
                c.Resolve<ISelectMiniGamesCocktailService>(), c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
    BindFruitStep<Windows::SecondClearFruitCocktailWindow, SecondWindowClearFruitCocktailController,
                  SecondWindowClearFruitCocktailView>(container, canvas);
    BindFruitStep<Windows::SecondDivideFruitWindow, SecondWindowDivideFruitController, SecondWindowDivideFruitView>(
        container, canvas);
    BindDrinkStep<Windows::SecondFruitNinjaWindow, SecondWindowFruitNinjaController, SecondWindowFruitNinjaView>(
        container, canvas);
    BindDrinkStep<Windows::SecondWatermelonWindow, SecondWindowWatermelonController, SecondWindowWatermelonView>(
        container, canvas);
    BindDrinkStep<Windows::ThirdMixerCocktailWindow, ThirdWindowMixerController, ThirdWindowMixerView>(container, canvas);
    BindDrinkStep<Windows::FourSelectCapWindow, FourWindowSelectCapController, FourWindowSelectCapView>(container, canvas);
    BindDrinkStep<Windows::FiveAdditionFruitWindow, FiveWindowAdditionFruitController, FiveWindowAdditionFruitView>(
        container, canvas);
    container.BindInterfacesAndSelfTo<Windows::FinishCoctailWindow>().AsSingle();
    UiBindExtensions::BindUiView<FinishCoctailWindowController, FinishCoctailWindowView>(
        container, ViewTemplate::Named("FinishCoctail"), canvas, [](Container& c) {
            return std::make_shared<FinishCoctailWindowController>(c.Resolve<FinishCoctailWindowView>(),
                                                                   c.Resolve<ISelectMiniGamesCocktailService>(),
                                                                   c.Resolve<SignalBus>(), c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
