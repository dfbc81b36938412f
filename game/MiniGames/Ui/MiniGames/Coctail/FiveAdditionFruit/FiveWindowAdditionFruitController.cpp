/*
 * Shows the chosen cup being filled, then hands the tray to the child and waits for the finish
 * button. Initialize wires the buttons, while OnShow plays the pour, whose completion lifts the
 * block. _shown and _finished make the pour and the finish happen once each.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FiveAdditionFruit/FiveWindowAdditionFruitController.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Sounds::GameSounds;

FiveWindowAdditionFruitController::FiveWindowAdditionFruitController(
    std::shared_ptr<FiveWindowAdditionFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _hint(_step.Hint(CocktailHintOf(View->Hint()))) {}

void FiveWindowAdditionFruitController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnFinish()).Subscribe([this] { HandlerFinishClick(); });
    _hint.Subscribe(_disposable);
}

void FiveWindowAdditionFruitController::OnShow() {
    // Once: the finished cocktail above it never closes back to here.
    if (_shown) return;
    _shown = true;
    auto& drink = *_selectMiniGamesCocktailService;
    engine::SkeletonGraphic* cup = View->CapsSkeleton();
    // Only the cup and the jug's skin are shown here, as no decoration has been placed yet.
    CocktailCupSkin::Show(*cup, {CocktailCupSkin::Cup(drink), CocktailCupSkin::Jug(drink)});
    // Raised before the pour starts, so nothing can be dragged onto a cup that is still filling.
    View->Block()->SetActive(true);
    auto pour = cup->PlayAnimation(0, false);
    if (!pour) return;
    // When the pour ends, the tray is freed and the filled cup loops in its place.
    pour->onComplete = [this, cup] {
        View->Block()->SetActive(false);
        cup->PlayAnimation(1, true);
    };
}

void FiveWindowAdditionFruitController::HandlerFinishClick() {
    // A second click while the next window is opening would otherwise report the choice twice and
    // open that window again.
    if (_finished) return;
    _finished = true;
    _step.Click();
    _step.Send("choose.decorations.confirm");
    _step.OpenNext("FinishCoctail");
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
