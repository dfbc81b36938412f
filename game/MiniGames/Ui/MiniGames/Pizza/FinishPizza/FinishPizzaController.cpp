#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaController.h"

#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using Tools::Sounds::GameSounds;

FinishPizzaController::FinishPizzaController(std::shared_ptr<FinishPizzaView> view,
                                             std::shared_ptr<engine::di::SignalBus> signalBus,
                                             std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

void FinishPizzaController::OnShow() {
    // The finish window is a pop-up over this step; when it closes the cheer does not start again.
    if (_shown) return;
    _shown = true;
    _disposable += engine::Reactive::Timer(kFinishDelaySeconds).Subscribe([this] {
        Tessel::SignalExtensions::OpenWindow<Windows::FinishWindow>(*_signalBus, Tessel::EWindowLayer::Local);
        _soundService->GameEffectPlay(GameSounds::Finish, false, 0.6f);
    });
    _soundService->GameEffectPlay(GameSounds::Happy, false, 0.5f);
    engine::SkeletonGraphic* animal = View->SkeletonAnimal();
    engine::PlayOnce(*animal, 0, [animal] { animal->PlayAnimation(1, true); });
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
