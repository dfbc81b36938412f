/*
 * Registers the mixing step's window, controller and view in one call to the shared step helper.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/CakeFirstBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/CakeFirstWindow.h"

namespace MiniGames::Ui::MiniGames::Cake {

void BindCakeFirst(engine::di::Container& container, engine::Node* canvas) {
    // The service types are listed in the order of the controller's constructor parameters after
    // the view, ending with the sound service.
    General::BindStepWith<Windows::CakeFirstWindow, FirstCakeWindowController, FirstCakeWindowView, engine::di::SignalBus, Service::ISelectMiniGamesService,
                          Tools::Analytic::IAnalyticService, Tools::Sounds::ISoundService>(container, canvas,
                                                                                           kCakeFirstTemplate);
}

}  // namespace MiniGames::Ui::MiniGames::Cake
