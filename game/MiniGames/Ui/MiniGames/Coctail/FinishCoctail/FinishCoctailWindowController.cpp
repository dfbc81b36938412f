/*
 * Dresses the cup and starts the timed cheer when the finished cocktail is first shown. The cup's
 * look is derived from the drink service, the skeletons come from the view, and the cheer's
 * subscription stays in _disposable until Dispose.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FinishCoctail/FinishCoctailWindowController.h"

#include "MiniGames/General/Finish/FinishCheer.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"

namespace MiniGames::Ui::MiniGames::Coctail {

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
    // The subscription must be kept: it is the controller's only hold on a cheer that runs for
    // kFinishDelaySeconds before the next window.
    _disposable += General::Finish::StartFinishCheer(
        {.animal = View->SkeletonAnimal(), .finishVolume = 0.6f, .delaySeconds = kFinishDelaySeconds}, *_signalBus,
        *_soundService);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
