#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaController.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

SecondWindowFruitNinjaController::SecondWindowFruitNinjaController(
    std::shared_ptr<SecondWindowFruitNinjaView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void SecondWindowFruitNinjaController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void SecondWindowFruitNinjaController::Dispose() {
    _disposable.Clear();
    View->Dispose();
}

void SecondWindowFruitNinjaController::OnShow() {
    // Shown again only because a window above it closed: that is no new fruit to slice.
    if (_selectMiniGamesCocktailService->BeginMiniGame(::MiniGames::Coctail::ECocktailMiniGame::Slicing))
        View->StartPlay();
}

void SecondWindowFruitNinjaController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, _analyticService.get(), *View->WindowTutorial());
    View->SetPaused(true);
}

void SecondWindowFruitNinjaController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
    View->SetPaused(false);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
