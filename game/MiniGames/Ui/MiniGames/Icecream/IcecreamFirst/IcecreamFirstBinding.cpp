/*
 * Binds the mixing step through the general step binder.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/FirstIcecreamWindow.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void BindIcecreamFirst(engine::di::Container& container, engine::Node* canvas) {
    // After the window, controller and view come the services, listed in the order of the
    // controller's constructor arguments. The template name is passed explicitly because its word
    // order differs from the window's.
    General::BindStepWith<Windows::FirstIcecreamWindow, IcecreamFirstWindowController, IcecreamFirstWindowView,
                          engine::di::SignalBus, Service::ISelectMiniGamesService, Tools::Analytic::IAnalyticService,
                          Tools::Sounds::ISoundService>(container, canvas, kIcecreamFirstTemplate);
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
