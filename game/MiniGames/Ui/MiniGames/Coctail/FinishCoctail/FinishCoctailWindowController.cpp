#include "MiniGames/Ui/MiniGames/Coctail/FinishCoctail/FinishCoctailWindowController.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"
#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Sounds::GameSounds;

FinishCoctailWindowController::FinishCoctailWindowController(
    std::shared_ptr<FinishCoctailWindowView> view,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<engine::di::SignalBus> signalBus, std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _signalBus(std::move(signalBus)),
      _soundService(std::move(soundService)) {}

void FinishCoctailWindowController::OnShow() {
    // The finish window is a pop-up over this one: when it closes the cheer does not start again.
    if (_shown) return;
    _shown = true;
    CocktailCupSkin::Show(*View->SkeletonCap(), CocktailCupSkin::Decorated(*_selectMiniGamesCocktailService));
    _disposable += engine::Reactive::Timer(kFinishDelaySeconds).Subscribe([this] {
        _soundService->GameEffectPlay(GameSounds::Finish, false, 0.6f);
        Tessel::SignalExtensions::OpenWindow<Windows::FinishWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    });
    _soundService->GameEffectPlay(GameSounds::Happy, false, 0.5f);
    engine::SkeletonGraphic* animal = View->SkeletonAnimal();
    auto cheer = animal->PlayAnimation(0, false);
    if (cheer) cheer->onComplete = [animal] { animal->PlayAnimation(1, true); };
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
