/*
 * Registers the frying and toppings windows in one container. The frying step fits the general
 * step binder, while the toppings step is bound piece by piece because its controller also takes a
 * callback.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFryingStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFinish/FinishHotdogController.h"
#include "MiniGames/Ui/Windows/HotdogFiveWindow.h"
#include "MiniGames/Ui/Windows/HotdogSixWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

using engine::di::Container;
using engine::di::SignalBus;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindHotdogFryingSteps(Container& container, engine::Node* canvas) {
    General::BindStep<Windows::HotdogFiveWindow, HotdogFiveWindowController, HotdogFiveWindowView>(container, canvas);
    container.BindInterfacesAndSelfTo<Windows::HotdogSixWindow>().AsSingle();
    UiBindExtensions::BindUiView<HotdogSixWindowController, HotdogSixWindowView>(
        container, ViewTemplate::Named("HotdogSix"), canvas, [](Container& c) {
            // The finish view is resolved when the callback runs, not when the controller is
            // built, so the toppings step can be created without it. The callback keeps a
            // reference to the container, which must therefore outlive the controller.
            return std::make_shared<HotdogSixWindowController>(c.Resolve<HotdogSixWindowView>(), c.Resolve<SignalBus>(),
                                                               [&c] { return c.Resolve<FinishHotdogView>()->Point(); },
                                                               c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
