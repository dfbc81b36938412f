/*
 * Registers the oven window and builds its controller by hand, because the controller takes a
 * callback that dresses the cupcakes besides its services.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeOvenStepsBinding.h"

#include "MiniGames/Ui/Windows/CakeThirdWindow.h"
#include "Tessel/UiBindExtensions.h"

namespace MiniGames::Ui::MiniGames::Cake {

using engine::di::Container;

void BindCakeOvenSteps(Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<Windows::CakeThirdWindow>().AsSingle();
    // The template takes its name from the window itself, so the two cannot drift apart.
    Tessel::UiBindExtensions::BindUiView<ThirdCakeWindowController, ThirdCakeWindowView>(
        container, Tessel::ViewTemplate::Named(Windows::CakeThirdWindow().Name()), canvas, [](Container& c) {
            // The callback holds its own shared pointer, so the system outlives this factory call,
            // and the forms are read when the callback runs, not when the controller is built.
            auto cakePutSystem = c.Resolve<Systems::ICakePutSystem>();
            return std::make_shared<ThirdCakeWindowController>(
                c.Resolve<ThirdCakeWindowView>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<Tools::Analytic::IAnalyticService>(), c.Resolve<Tools::Sounds::ISoundService>(),
                [cakePutSystem](const General::OvenElements& oven) { WearChosenForms(oven, *cakePutSystem); });
        });
}

}  // namespace MiniGames::Ui::MiniGames::Cake
