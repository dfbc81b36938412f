/*
 * Registers the cake's steps from filling the forms to the finish, each as a window with its
 * controller, view and template. The first three share ICakePutSystem, through which the chosen
 * forms and creams pass from step to step.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/CakeFinishWindow.h"
#include "MiniGames/Ui/Windows/CakeFiveWindow.h"
#include "MiniGames/Ui/Windows/CakeFourthWindow.h"
#include "MiniGames/Ui/Windows/SecondCakeWindow.h"

namespace MiniGames::Ui::MiniGames::Cake {

using engine::di::Container;
using engine::di::SignalBus;
using Systems::ICakePutSystem;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindCakeSteps(Container& container, engine::Node* canvas) {
    using General::BindStepWith;
    BindStepWith<Windows::SecondCakeWindow, SecondCakeController, SecondCakeView, SignalBus, ICakePutSystem,
                 IAnalyticService, ISoundService>(container, canvas, "SecondCake");
    // The service types stand in the order of the controller's constructor parameters after the
    // view; the decorating step below keeps to the same rule, with the finish view third.
    BindStepWith<Windows::CakeFourthWindow, FourthCakeWindowController, FourthCakeWindowView, SignalBus, ICakePutSystem,
                 IAnalyticService, ISoundService>(container, canvas, "FourthCake");
    // The decorating step hands the cake to the finish view.
    BindStepWith<Windows::CakeFiveWindow, FiveCakeWindowController, FiveCakeWindowView, SignalBus, ICakePutSystem,
                 FinishCakeWindowView, IAnalyticService, ISoundService>(container, canvas, "FiveCake");
    // The finish controller takes just the signal bus and the sound service, so no service list is
    // given. The view bound here is of the type the decorating step moves its cupcakes into.
    General::BindQuietStep<Windows::CakeFinishWindow, FinishCakeWindowController, FinishCakeWindowView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Cake
