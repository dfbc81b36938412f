/*
 * Runs one round of the dish game. OnShow asks the drink service whether a new round begins and,
 * if so, clears the old knife, resets the piece counter and shows the fruit; the swipe object then
 * calls back for the knife sound, for the counted pieces and for the end of the fruit. FruitDone
 * closes the round and leaves the window.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondDivideFruit/SecondWindowDivideFruitController.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::ECocktailMiniGame;
using ::MiniGames::General::FruitSwipe;
using ::MiniGames::Coctail::IngredientFruitCount;
using Tools::Sounds::GameSounds;

SecondWindowDivideFruitController::SecondWindowDivideFruitController(
    std::shared_ptr<SecondWindowDivideFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _route(std::move(selectFruitService), std::move(selectMiniGamesCocktailService),
             std::move(secondWindowFruitNinjaView)),
      _hint(_step.Hint(CocktailHintOf(View->Hint(), false))),  // the dish game's hint is not reported
      _swipe(FruitSwipe::Hooks{
          // The knife is heard as it cuts each piece off.
          [this] { _step.soundService->GameEffectPlay(GameSounds::Knife, false, 1.0f); },
          [this] { FirstAnimationDone(); }, [this] { FruitDone(); }}) {}

void SecondWindowDivideFruitController::Initialize() { _hint.Subscribe(_disposable); }

void SecondWindowDivideFruitController::Dispose() { _disposable.Clear(); }

void SecondWindowDivideFruitController::OnShow() {
    // Shown again only because a window above it closed: its fruit is already on the dish.
    if (!_route.Drink().BeginMiniGame(ECocktailMiniGame::Dish)) return;
    // Reached only for a new round, so coming back to a half-finished fruit keeps its knife and
    // its count.
    View->DestroyKnife();
    View->countAnim = 0;
    if (IngredientFruitCount* fruit = _route.ShowFruit(View->Fruits(), _swipe, _disposable))
        View->countFruit = fruit->nameFruitAnalytic;
}

void SecondWindowDivideFruitController::FirstAnimationDone() {
    // Counted up before the event is built, so the first piece after OnShow is "put.on.dish.1".
    View->countAnim += 1;
    SendFruitStep(_step, _route.Drink(), View->countFruit,
                  "put.on.dish." + std::to_string(View->countAnim));
}

void SecondWindowDivideFruitController::FruitDone() {
    // The outcome is taken first and kept, because LeaveMiniGame needs it to choose between the
    // blender and the second fruit.
    bool toBlender = CompleteMiniGame(_route.Drink());
    // Hides the finished fruit, so that it is not still on view when the window is next shown for
    // another one.
    _swipe.AnimationFruit()->GetNode().SetActive(false);
    LeaveMiniGame(_step, _route.Drink(), toBlender);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
