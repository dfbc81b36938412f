#include "MiniGames/Ui/MiniGames/Coctail/SecondDivideFruit/SecondWindowDivideFruitController.h"

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::ECocktailMiniGame;
using ::MiniGames::General::FruitSwipe;
using ::MiniGames::Coctail::IngredientFruitCount;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

SecondWindowDivideFruitController::SecondWindowDivideFruitController(
    std::shared_ptr<SecondWindowDivideFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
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
      _swipe(FruitSwipe::Hooks{
          // The knife is heard as it cuts each piece off.
          [this] { _soundService->GameEffectPlay(GameSounds::Knife, false, 1.0f); }, [this] { FirstAnimationDone(); },
          [this] { FruitDone(); }}) {}

void SecondWindowDivideFruitController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void SecondWindowDivideFruitController::Dispose() { _disposable.Clear(); }

void SecondWindowDivideFruitController::OnShow() {
    // Shown again only because a window above it closed: its fruit is already on the dish.
    if (!_selectMiniGamesCocktailService->BeginMiniGame(ECocktailMiniGame::Dish)) return;
    View->DestroyKnife();
    View->countAnim = 0;
    IngredientFruitCount* fruit =
        CocktailFruitViews::Current(View->Fruits(), *_selectFruitService, *_selectMiniGamesCocktailService);
    if (!fruit) return;
    View->countFruit = fruit->nameFruitAnalytic;
    fruit->GetNode().SetActive(true);
    _swipe.Choose(*fruit, _disposable);
}

void SecondWindowDivideFruitController::FirstAnimationDone() {
    View->countAnim += 1;
    _analyticService->SendEventSafe(AnalyticConstants::ActionThreeOption(
        CocktailHint::kNameGame, _selectMiniGamesCocktailService->PrepareFruit().Value(), View->countFruit,
        "put.on.dish." + std::to_string(View->countAnim)));
}

void SecondWindowDivideFruitController::FruitDone() {
    auto& routing = *_selectMiniGamesCocktailService;
    if (routing.IsFirstGameComplete().Value())
        routing.CompleteSecondGame(true);
    else
        routing.CompleteFirstGame(true);
    _swipe.AnimationFruit()->GetNode().SetActive(false);
    if (routing.IsSecondGameComplete().Value()) {
        SignalExtensions::OpenWindow(*_signalBus, std::string("MixerCocktail"), EWindowLayer::Local);
    } else {
        SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
        SignalExtensions::OpenWindow(*_signalBus, std::string("SecondClearFruitCocktail"), EWindowLayer::Local);
    }
    SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, EWindowLayer::Local);
    if (!routing.IsSecondGameComplete().Value()) routing.SelectPrepareFruit("prepare.fruit.2");
}

void SecondWindowDivideFruitController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, nullptr, *View->WindowTutorial());
}

void SecondWindowDivideFruitController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
