/*
 * Settles the cupcakes handed over by the decorating step on their points, then starts the cheer
 * that leads to the shared finish window. The cheer's subscription goes into _disposable, so
 * Dispose ends it.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowController.h"

#include "MiniGames/General/Finish/FinishCheer.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Cake {

FinishCakeWindowController::FinishCakeWindowController(std::shared_ptr<FinishCakeWindowView> view,
                                                       std::shared_ptr<engine::di::SignalBus> signalBus,
                                                       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

void FinishCakeWindowController::OnShow() {
    // The finish window is a pop-up over this step; when it closes the cheer does not start again.
    if (_shown) return;
    _shown = true;
    for (engine::Node* point : View->CakesPoints()) {
        // A point without a cupcake is skipped, because front() below needs at least one child.
        if (point->ChildCount() == 0) continue;
        engine::Node& cupcake = *point->Children().front();
        // Local zero is the point's own origin, so any offset the cupcake kept from its move out
        // of the decorating step is dropped.
        cupcake.SetLocalPosition({0, 0});
        cupcake.localScale = {kCupcakeScale, kCupcakeScale, kCupcakeScale};
    }
    _disposable += General::Finish::StartFinishCheer(
        {.animal = View->SkeletonAnimal(), .finishVolume = kFinishVolume, .delaySeconds = kFinishDelaySeconds},
        *_signalBus, *_soundService);
}

}  // namespace MiniGames::Ui::MiniGames::Cake
