/*
 * Registers the seven windows that follow the mixing step in a scene container, each together with
 * its controller and view. Steps whose controllers need more than the usual services list their
 * dependencies as template arguments; the finish goes through a binding helper of its own.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/FinishIcecreamWindow.h"
#include "MiniGames/Ui/Windows/FiveIcecreamWindow.h"
#include "MiniGames/Ui/Windows/FourthIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SecondIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SevenIcecreamWindow.h"
#include "MiniGames/Ui/Windows/SixIcecreamWindow.h"
#include "MiniGames/Ui/Windows/ThirdIcecreamWindow.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::di::Container;
using engine::di::SignalBus;
using Systems::ISelectCapSystem;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindIcecreamSteps(Container& container, engine::Node* canvas) {
    using General::BindStep;
    using General::BindStepWith;
    using namespace Windows;
    // These three name no services. The third step's controller, for one, takes just the signal
    // bus, analytics and sound besides its view.
    BindStep<SecondIcecreamWindow, IcecreamSecondWindowController, IcecreamSecondWindowView>(container, canvas);
    BindStep<ThirdIcecreamWindow, IcecreamThirdWindowController, IcecreamThirdWindowView>(container, canvas);
    BindStep<FourthIcecreamWindow, IcecreamFourthWindowController, IcecreamFourthWindowView>(container, canvas);
    // The form chosen here is the one scooped and decorated.
    BindStepWith<FiveIcecreamWindow, IcecreamFiveWindowController, IcecreamFiveWindowView, SignalBus,
                 ISelectCapSystem, IAnalyticService, ISoundService>(container, canvas, "IcecreamFive");
    // The listed types follow the order of the controller's constructor parameters after the view,
    // so a change to one must be carried over to the other.
    BindStepWith<SixIcecreamWindow, IcecreamSixWindowController, IcecreamSixWindowView, SignalBus,
                 ISelectCapSystem, IAnalyticService, ISoundService>(container, canvas, "IcecreamSix");
    // The decoration step takes the scooping step's forms and hands the ice cream to the finish.
    BindStepWith<SevenIcecreamWindow, IcecreamSevenWindowController, IcecreamSevenWindowView, SignalBus,
                 ISelectCapSystem, IcecreamSixWindowView, IcecreamFinishView, IAnalyticService, ISoundService>(
        container, canvas, "IcecreamSeven");
    // The decorating step above lists IcecreamFinishView among its dependencies, although that
    // view's own step is bound last.
    General::BindQuietStep<FinishIcecreamWindow, IcecreamFinishController, IcecreamFinishView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
