/*
 * Names the types the mixing step is built from and leaves the binding itself to the shared
 * helper. The services are listed in the order the controller's constructor takes them after the
 * view.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/PizzaFirstWindow.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void BindPizzaFirst(engine::di::Container& container, engine::Node* canvas) {
    General::BindStepWith<Windows::PizzaFirstWindow, PizzaFirstWindowController, PizzaFirstWindowView,
                          engine::di::SignalBus, Systems::ITutorialDragSystem, Tools::Analytic::IAnalyticService,
                          Tools::Sounds::ISoundService>(container, canvas, kPizzaFirstTemplate);
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
