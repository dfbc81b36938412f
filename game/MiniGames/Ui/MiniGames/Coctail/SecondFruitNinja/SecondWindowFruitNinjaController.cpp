/*
 * Connects the slicing view to the cocktail service and the hint buttons. The play itself lives in
 * the view: OnShow starts a round when the service grants one, and the tutorial handlers pause and
 * resume it along with the hint. Dispose drops the button handlers and then disposes the view.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaController.h"

#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

SecondWindowFruitNinjaController::SecondWindowFruitNinjaController(
    std::shared_ptr<SecondWindowFruitNinjaView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _hint(_step.Hint(CocktailHintOf(View->Hint()))) {}

void SecondWindowFruitNinjaController::Initialize() {
    // The game pauses with the hint, so the buttons come here first.
    const CocktailHintElements& hint = View->Hint();
    // Both hint buttons are dereferenced here, so the view must have bound its elements before
    // this runs.
    _disposable += engine::OnClickAsObservable(*hint.btnTutorial).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*hint.btnTutorialClose).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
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
    _hint.Open();
    // SetPaused returns early when the state is unchanged, so a repeated click does not stop the
    // spawner twice.
    View->SetPaused(true);
}

void SecondWindowFruitNinjaController::HandlerClickTutorialCloseBtn() {
    _hint.Close();
    View->SetPaused(false);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
