/*
 * Runs the preparing of one fruit from showing it to routing it on. OnShow resets the counters
 * kept on the view, defers a routing pass and picks the fruit; from there the swipe object calls
 * back SwipeStarted for the sound, FirstAnimationDone for the step event and FruitDone for the
 * hand-over. The view's nameFruit, set by ChooseFruit, decides sounds and event names, so it must
 * be set before a swipe is handled.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailController.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::General::FruitSwipe;
using ::MiniGames::Coctail::IngredientFruitCount;
using Tools::Sounds::GameSounds;

SecondWindowClearFruitCocktailController::SecondWindowClearFruitCocktailController(
    std::shared_ptr<SecondWindowClearFruitCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _route(std::move(selectFruitService), std::move(selectMiniGamesCocktailService),
             std::move(secondWindowFruitNinjaView)),
      _hint(_step.Hint(CocktailHintOf(View->Hint(), true,
                                      [this] { return View->countTutorial == 1 ? "IsPeach" : "IsClear"; }))),
      _swipe(FruitSwipe::Hooks{[this] { SwipeStarted(); }, [this] { FirstAnimationDone(); },
                               [this] { FruitDone(); }}) {}

void SecondWindowClearFruitCocktailController::Initialize() {
    // Once per window: showing it again adds no second handler.
    _hint.Subscribe(_disposable);
}

void SecondWindowClearFruitCocktailController::Dispose() {
    // _routeLater is held outside _disposable, so it needs its own dispose; a timer left pending
    // would still call into this controller.
    _routeLater.Dispose();
    _disposable.Clear();
}

void SecondWindowClearFruitCocktailController::OnShow() {
    View->countAnim = 0;
    View->countTutorial = 0;
    // Routing opens and closes windows: not while the layer is still showing this one.
    _routeLater = engine::Reactive::Timer(0).Subscribe([this] { _route.Route(); });
    ChooseFruit();
}

void SecondWindowClearFruitCocktailController::ChooseFruit() {
    // When ShowFruit returns null, the name keeps its earlier value.
    if (IngredientFruitCount* fruit = _route.ShowFruit(View->Fruits(), _swipe, _disposable))
        View->nameFruit = fruit->nameFruitAnalytic;
}

void SecondWindowClearFruitCocktailController::SwipeStarted() {
    const std::string& name = View->nameFruit;
    GameSounds sound = GameSounds::ClearFruit;
    if (name == "watermelon") {
        sound = GameSounds::Knife;
    } else if (name == "peach") {
        // Only the first peach swipe since OnShow is heard: it moves countTutorial from 0 to 1,
        // which also switches the hint to "IsPeach", and later swipes return before the sound.
        if (View->countTutorial != 0) return;
        View->countTutorial = 1;
        sound = GameSounds::Knife;
    } else if (name == "banana") {
        sound = GameSounds::PeelingBanana;
    }
    _step.soundService->GameEffectPlay(sound, false, 1.0f);
}

void SecondWindowClearFruitCocktailController::FirstAnimationDone() {
    const std::string& name = View->nameFruit;
    std::string option;
    if (name == "watermelon") {
        option = "cut";
    } else if (name == "peach") {
        View->countAnim += 1;
        // A peach sends "cut" at count 1 and "remove.pit" at count 2; from 3 on the option is
        // empty and nothing is sent.
        option = View->countAnim == 1 ? "cut" : View->countAnim == 2 ? "remove.pit" : "";
    } else {
        // Other fruits number their steps: the second call after OnShow gives "remove.peel.2".
        View->countAnim += 1;
        option = "remove.peel." + std::to_string(View->countAnim);
    }
    if (option.empty()) return;
    SendFruitStep(_step, _route.Drink(), name, option);
}

void SecondWindowClearFruitCocktailController::FruitDone() {
    auto& routing = _route.Drink();
    _swipe.AnimationFruit()->GetNode().SetActive(false);
    // The first fruit is marked clear in both cases. A completed first game means the fruit just
    // finished was the second one, so that one is marked too, before Route runs.
    routing.CheckClearFirstFruit(true);
    if (routing.IsFirstGameComplete().Value()) {
        routing.CheckClearSecondFruit(true);
        _route.Route();
        routing.SelectPrepareFruit("prepare.fruit.2");
    } else {
        _route.Route();
        routing.SelectPrepareFruit("prepare.fruit.1");
    }
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
