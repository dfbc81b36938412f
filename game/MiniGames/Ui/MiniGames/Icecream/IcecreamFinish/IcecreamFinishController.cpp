/*
 * Plays the ice cream's finish the first time the step is shown: it places the dish, starts the
 * delayed finish window and sets the animal cheering. The dish is found as a child of the view's
 * point, so the step before must have moved it there by then.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishController.h"

#include "engine/skeleton/SkeletonPlayback.h"
#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using Tools::Sounds::GameSounds;

IcecreamFinishController::IcecreamFinishController(std::shared_ptr<IcecreamFinishView> view,
                                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

void IcecreamFinishController::OnShow() {
    // The finish window is a pop-up over this step; when it closes the cheer does not start again.
    if (_shown) return;
    _shown = true;
    engine::Node& point = *View->Point();
    // Only the first child is placed. An empty point is allowed, and the sounds, the cheer and the
    // finish window go ahead without a dish.
    if (!point.Children().empty()) {
        engine::Node& icecream = *point.Children().front();
        icecream.SetLocalPosition({0, 0});
        icecream.localScale = {kIcecreamScale, kIcecreamScale, kIcecreamScale};
    }
    // The sound and the window share one timer, so the window opens as the finish sound starts.
    _disposable += engine::Reactive::Timer(kFinishDelaySeconds).Subscribe([this] {
        _soundService->GameEffectPlay(GameSounds::Finish, false, 0.6f);
        Tessel::SignalExtensions::OpenWindow<Windows::FinishWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    });
    _soundService->GameEffectPlay(GameSounds::Happy, false, 0.5f);
    engine::SkeletonGraphic* animal = View->SkeletonAnimal();
    // Entry 0 plays once, then its end starts entry 1 as a loop; the view's check for two
    // animations covers both.
    engine::PlayOnce(*animal, 0, [animal] { animal->PlayAnimation(1, true); });
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
