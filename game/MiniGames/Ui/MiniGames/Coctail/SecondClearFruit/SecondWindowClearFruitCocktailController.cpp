#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailController.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::General::FruitSwipe;
using ::MiniGames::Coctail::IngredientFruitCount;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

SecondWindowClearFruitCocktailController::SecondWindowClearFruitCocktailController(
    std::shared_ptr<SecondWindowClearFruitCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<SecondWindowFruitNinjaView> secondWindowFruitNinjaView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectFruitService(std::move(selectFruitService)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _secondWindowFruitNinjaView(std::move(secondWindowFruitNinjaView)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)),
      _swipe(FruitSwipe::Hooks{[this] { SwipeStarted(); }, [this] { FirstAnimationDone(); }, [this] { FruitDone(); }}) {}

void SecondWindowClearFruitCocktailController::Initialize() {
    // Once per window: showing it again adds no second handler.
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void SecondWindowClearFruitCocktailController::Dispose() {
    _routeLater.Dispose();
    _disposable.Clear();
}

void SecondWindowClearFruitCocktailController::OnShow() {
    View->countAnim = 0;
    View->countTutorial = 0;
    // Routing opens and closes windows: not while the layer is still showing this one.
    _routeLater = engine::Reactive::Timer(0).Subscribe([this] { Route(); });
    ChooseFruit();
}

void SecondWindowClearFruitCocktailController::Route() {
    auto& routing = *_selectMiniGamesCocktailService;
    routing.CheckFirstGame(*_selectFruitService, _secondWindowFruitNinjaView.get());
    routing.CheckSecondGame(*_selectFruitService, _secondWindowFruitNinjaView.get());
}

void SecondWindowClearFruitCocktailController::ChooseFruit() {
    IngredientFruitCount* fruit =
        CocktailFruitViews::Current(View->Fruits(), *_selectFruitService, *_selectMiniGamesCocktailService);
    if (!fruit) return;
    View->nameFruit = fruit->nameFruitAnalytic;
    fruit->GetNode().SetActive(true);
    _swipe.Choose(*fruit, _disposable);
}

void SecondWindowClearFruitCocktailController::SwipeStarted() {
    const std::string& name = View->nameFruit;
    GameSounds sound = GameSounds::ClearFruit;
    if (name == "watermelon") {
        sound = GameSounds::Knife;
    } else if (name == "peach") {
        if (View->countTutorial != 0) return;
        View->countTutorial = 1;
        sound = GameSounds::Knife;
    } else if (name == "banana") {
        sound = GameSounds::PeelingBanana;
    }
    _soundService->GameEffectPlay(sound, false, 1.0f);
}

void SecondWindowClearFruitCocktailController::FirstAnimationDone() {
    const std::string& name = View->nameFruit;
    std::string option;
    if (name == "watermelon") {
        option = "cut";
    } else if (name == "peach") {
        View->countAnim += 1;
        option = View->countAnim == 1 ? "cut" : View->countAnim == 2 ? "remove.pit" : "";
    } else {
        View->countAnim += 1;
        option = "remove.peel." + std::to_string(View->countAnim);
    }
    if (option.empty()) return;
    _analyticService->SendEventSafe(AnalyticConstants::ActionThreeOption(
        CocktailHint::kNameGame, _selectMiniGamesCocktailService->PrepareFruit().Value(), name, option));
}

void SecondWindowClearFruitCocktailController::FruitDone() {
    auto& routing = *_selectMiniGamesCocktailService;
    _swipe.AnimationFruit()->GetNode().SetActive(false);
    routing.CheckClearFirstFruit(true);
    if (routing.IsFirstGameComplete().Value()) {
        routing.CheckClearSecondFruit(true);
        Route();
        routing.SelectPrepareFruit("prepare.fruit.2");
    } else {
        Route();
        routing.SelectPrepareFruit("prepare.fruit.1");
    }
}

void SecondWindowClearFruitCocktailController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, _analyticService.get(), *View->WindowTutorial(), View->Animator(),
                       View->countTutorial == 1 ? "IsPeach" : "IsClear");
}

void SecondWindowClearFruitCocktailController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
