/*
 * Makes one bind call per window, in the order the steps are played, each naming the window, its
 * controller and its view. All calls share one container and one canvas. The toppings and oven
 * calls list further types after the view, among them views that other calls here bind, so the
 * steps depend on each other and not only on the services.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/BakerPizzaWindow.h"
#include "MiniGames/Ui/Windows/FinishPizzaWindow.h"
#include "MiniGames/Ui/Windows/PizzaFourthWindow.h"
#include "MiniGames/Ui/Windows/PizzaSecondWindow.h"
#include "MiniGames/Ui/Windows/PizzaThirdWindow.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using engine::di::Container;
using engine::di::SignalBus;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindPizzaSteps(Container& container, engine::Node* canvas) {
    using General::BindStep;
    using General::BindStepWith;
    // The two plain steps list no further types. The view of the second one is named again by the
    // toppings call below.
    BindStep<Windows::PizzaSecondWindow, PizzaSecondWindowController, PizzaSecondWindowView>(container, canvas);
    BindStep<Windows::PizzaThirdWindow, PizzaThirdWindowController, PizzaThirdWindowView>(container, canvas);
    // The toppings step hands the pizza to the oven; the oven hands it, baked, to the finish.
    BindStepWith<Windows::PizzaFourthWindow, PizzaFourthWindowController, PizzaFourthWindowView, SignalBus,
                 BakerPizzaView, PizzaThirdWindowView, IAnalyticService, ISoundService>(container, canvas,
                                                                                        "PizzaFourth");
    // FinishPizzaView is listed here, but its own bind call is the last one.
    BindStepWith<Windows::BakerPizzaWindow, BakerPizzaController, BakerPizzaView, SignalBus, PizzaFourthWindowView,
                 FinishPizzaView, IAnalyticService, ISoundService>(container, canvas, "BakerPizza");
    General::BindQuietStep<Windows::FinishPizzaWindow, FinishPizzaController, FinishPizzaView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
