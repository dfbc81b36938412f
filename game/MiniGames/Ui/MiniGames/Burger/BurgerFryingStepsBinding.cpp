/*
 * Registers the frying window and the assembly window with their controllers and views. The frying
 * step goes through the shared step helper, while the assembly step is bound by hand because its
 * controller also takes a callable that finds the finish window's point.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFryingStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFinish/FinishBurgerController.h"
#include "MiniGames/Ui/Windows/BurgerFiveWindow.h"
#include "MiniGames/Ui/Windows/BurgerSixWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Burger {

using engine::di::Container;
using engine::di::SignalBus;
using Tessel::UiBindExtensions;
using Tessel::ViewTemplate;
using Tools::Analytic::IAnalyticService;
using Tools::Sounds::ISoundService;

void BindBurgerFryingSteps(Container& container, engine::Node* canvas) {
    General::BindStepWith<Windows::BurgerFiveWindow, FiveBurgerController, FiveBurgerView, SignalBus,
                          Systems::IBurgerIngredientSystem, IAnalyticService, ISoundService>(container, canvas,
                                                                                              "BurgerFive");
    container.BindInterfacesAndSelfTo<Windows::BurgerSixWindow>().AsSingle();
    UiBindExtensions::BindUiView<SixBurgerController, SixBurgerView>(
        container, ViewTemplate::Named("BurgerSix"), canvas, [](Container& c) {
            // The finish view is resolved when the callable runs, at hand-over, not when the
            // controller is built. The callable holds the container by reference, so the container
            // has to outlive the controller.
            return std::make_shared<SixBurgerController>(
                c.Resolve<SixBurgerView>(), c.Resolve<SignalBus>(), c.Resolve<Systems::IBurgerIngredientSystem>(),
                [&c] { return c.Resolve<FinishBurgerView>()->Point(); }, c.Resolve<IAnalyticService>(), c.Resolve<ISoundService>());
        });
}

}  // namespace MiniGames::Ui::MiniGames::Burger
