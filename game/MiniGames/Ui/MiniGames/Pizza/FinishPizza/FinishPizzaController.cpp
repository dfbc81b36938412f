#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaController.h"

#include "MiniGames/General/Finish/FinishCheer.h"

namespace MiniGames::Ui::MiniGames::Pizza {

FinishPizzaController::FinishPizzaController(std::shared_ptr<FinishPizzaView> view,
                                             std::shared_ptr<engine::di::SignalBus> signalBus,
                                             std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

void FinishPizzaController::OnShow() {
    // The finish window is a pop-up over this step; when it closes the cheer does not start again.
    if (_shown) return;
    _shown = true;
    _disposable += General::Finish::StartFinishCheer(
        {.animal = View->SkeletonAnimal(), .finishVolume = 0.6f, .delaySeconds = kFinishDelaySeconds}, *_signalBus,
        *_soundService);
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
