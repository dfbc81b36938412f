/*
 * Registers nine cocktail windows, each with its controller and view, in one container.
 * BindCocktailSteps is the entry point; two templates hold the dependency lists that several
 * controllers share, while the first and the last window spell out their own. The types after the
 * view stand in the order of the controller's constructor parameters, so a change to such a
 * constructor has to be matched here.
 */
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
#include "MiniGames/General/StepFlow/BindStep.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using engine::di::Container;
using engine::di::SignalBus;
using ::MiniGames::General::BindStepWith;
using ::MiniGames::Service::ISelectFruitService;
using ::MiniGames::Service::ISelectMiniGamesCocktailService;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

namespace {
// The steps whose controller takes the view, the bus, the drink, analytics and sound.
template <class TWindow, class TController, class TView>
void BindDrinkStep(Container& container, engine::Node* canvas) {
    // A temporary window is made just to ask its name, so the template name comes from the window
    // type and TWindow must be default constructible.
    BindStepWith<TWindow, TController, TView, SignalBus, ISelectMiniGamesCocktailService, IAnalyticService,
                 ISoundService>(container, canvas, TWindow().Name());
}
// The steps that also need the chosen fruits and the slicing view.
template <class TWindow, class TController, class TView>
void BindFruitStep(Container& container, engine::Node* canvas) {
    // SecondWindowFruitNinjaView belongs to another step, the one BindCocktailSteps binds after
    // both users of this template. These controllers can therefore be resolved only once that step
    // is bound too, and removing it would leave them without a dependency.
    BindStepWith<TWindow, TController, TView, SignalBus, ISelectFruitService, ISelectMiniGamesCocktailService,
                 SecondWindowFruitNinjaView, IAnalyticService, ISoundService>(container, canvas, TWindow().Name());
}
}  // namespace

void BindCocktailSteps(Container& container, engine::Node* canvas) {
    // This controller needs the chosen fruits but not the slicing view, so neither template fits.
    BindStepWith<Windows::FirstCocktailWindow, FirstWindowCocktailController, FirstWindowCocktailView, SignalBus,
                 ISelectFruitService, ISelectMiniGamesCocktailService, IAnalyticService, ISoundService>(
        container, canvas, "FirstCocktail");
    BindFruitStep<Windows::SecondClearFruitCocktailWindow, SecondWindowClearFruitCocktailController,
                  SecondWindowClearFruitCocktailView>(container, canvas);
    BindFruitStep<Windows::SecondDivideFruitWindow, SecondWindowDivideFruitController, SecondWindowDivideFruitView>(
        container, canvas);
    // Besides its own window, this binding supplies the slicing view that the two fruit steps
    // above ask for.
    BindDrinkStep<Windows::SecondFruitNinjaWindow, SecondWindowFruitNinjaController, SecondWindowFruitNinjaView>(
        container, canvas);
    BindDrinkStep<Windows::SecondWatermelonWindow, SecondWindowWatermelonController, SecondWindowWatermelonView>(
        container, canvas);
    BindDrinkStep<Windows::ThirdMixerCocktailWindow, ThirdWindowMixerController, ThirdWindowMixerView>(container, canvas);
    BindDrinkStep<Windows::FourSelectCapWindow, FourWindowSelectCapController, FourWindowSelectCapView>(container, canvas);
    BindDrinkStep<Windows::FiveAdditionFruitWindow, FiveWindowAdditionFruitController, FiveWindowAdditionFruitView>(
        container, canvas);
    // The finish takes the drink ahead of the bus and sends no analytics, hence its own list.
    BindStepWith<Windows::FinishCoctailWindow, FinishCoctailWindowController, FinishCoctailWindowView,
                 ISelectMiniGamesCocktailService, SignalBus, ISoundService>(container, canvas, "FinishCoctail");
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
