/*
 * Registers the mixing window with its controller and view, naming the template explicitly.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/HotdogFirstWindow.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void BindHotdogFirst(engine::di::Container& container, engine::Node* canvas) {
    // The types after the view repeat the controller's constructor parameters in order, so a
    // change to one list needs the same change in the other.
    General::BindStepWith<Windows::HotdogFirstWindow, HotdogFirstWindowController, HotdogFirstWindowView, engine::di::SignalBus, Service::ISelectMiniGamesService,
                          Tools::Analytic::IAnalyticService, Tools::Sounds::ISoundService>(container, canvas,
                                                                                           kHotdogFirstTemplate);
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
