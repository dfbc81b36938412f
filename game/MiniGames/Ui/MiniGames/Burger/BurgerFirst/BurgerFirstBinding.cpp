/*
 * Registers the burger's first step with the container, using its own template and an explicit
 * list of services.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/BurgerFirstWindow.h"

namespace MiniGames::Ui::MiniGames::Burger {

void BindBurgerFirst(engine::di::Container& container, engine::Node* canvas) {
    // The services after the view stand in the order of the controller's constructor parameters:
    // bus, game selection, analytics, sound.
    General::BindStepWith<Windows::BurgerFirstWindow, BurgerFirstWindowController, BurgerFirstWindowView, engine::di::SignalBus, Service::ISelectMiniGamesService,
                          Tools::Analytic::IAnalyticService, Tools::Sounds::ISoundService>(container, canvas,
                                                                                           kBurgerFirstTemplate);
}

}  // namespace MiniGames::Ui::MiniGames::Burger
