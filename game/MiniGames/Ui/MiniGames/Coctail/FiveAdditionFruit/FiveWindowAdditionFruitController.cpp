#include "MiniGames/Ui/MiniGames/Coctail/FiveAdditionFruit/FiveWindowAdditionFruitController.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

FiveWindowAdditionFruitController::FiveWindowAdditionFruitController(
    std::shared_ptr<FiveWindowAdditionFruitView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FiveWindowAdditionFruitController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnFinish()).Subscribe([this] { HandlerFinishClick(); });
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void FiveWindowAdditionFruitController::OnShow() {
    // Once: the finished cocktail above it never closes back to here.
    if (_shown) return;
    _shown = true;
    auto& drink = *_selectMiniGamesCocktailService;
    engine::SkeletonGraphic* cup = View->CapsSkeleton();
    CocktailCupSkin::Show(*cup, {CocktailCupSkin::Cup(drink), CocktailCupSkin::Jug(drink)});
    View->Block()->SetActive(true);
    auto pour = cup->PlayAnimation(0, false);
    if (!pour) return;
    pour->onComplete = [this, cup] {
        View->Block()->SetActive(false);
        cup->PlayAnimation(1, true);
    };
}

void FiveWindowAdditionFruitController::HandlerFinishClick() {
    if (_finished) return;
    _finished = true;
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    _analyticService->SendEventSafe(
        AnalyticConstants::ActionOneOption(CocktailHint::kNameGame, "choose.decorations.confirm"));
    Tessel::SignalExtensions::OpenWindow(*_signalBus, std::string("FinishCoctail"), Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

void FiveWindowAdditionFruitController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, _analyticService.get(), *View->WindowTutorial());
}

void FiveWindowAdditionFruitController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
