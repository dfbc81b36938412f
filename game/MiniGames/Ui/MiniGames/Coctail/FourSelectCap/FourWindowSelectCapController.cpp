#include "MiniGames/Ui/MiniGames/Coctail/FourSelectCap/FourWindowSelectCapController.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

FourWindowSelectCapController::FourWindowSelectCapController(
    std::shared_ptr<FourWindowSelectCapView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FourWindowSelectCapController::Initialize() {
    const auto& caps = View->BtnCaps();
    for (size_t i = 0; i < caps.size(); ++i) {
        std::string number = std::to_string(i + 1);
        _disposable += engine::OnClickAsObservable(*caps[i]).Subscribe([this, number] {
            HandlerSelectCapsClick("cups/" + number + "/");
            _analyticService->SendEventSafe(
                AnalyticConstants::ActionTwoOption(CocktailHint::kNameGame, "choose.glass", number));
        });
    }
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void FourWindowSelectCapController::Dispose() { _disposable.Clear(); }

void FourWindowSelectCapController::HandlerSelectCapsClick(const std::string& value) {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    _selectMiniGamesCocktailService->SelectCapNameSkin(value);
    const auto& left = View->LeftCaps();
    const auto& right = View->RightCaps();
    engine::Sequence toLeft;
    toLeft.Append(engine::Tweens::MoveAnchoredX(left[0], -kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveAnchoredX(left[1], -kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear));
    engine::Sequence toRight;
    toRight.Append(engine::Tweens::MoveAnchoredX(right[1], kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveAnchoredX(right[0], kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .OnComplete([this] {
            // A second pick restarts the slides; the decoration window still opens once.
            if (_opened) return;
            _opened = true;
            Tessel::SignalExtensions::OpenWindow(*_signalBus, std::string("FiveAdditionFruit"),
                                                 Tessel::EWindowLayer::Local);
            Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
            engine::Tweens::KillAll(false);
        });
}

void FourWindowSelectCapController::HandlerClickTutorialBtn() {
    CocktailHint::Open(*_soundService, _analyticService.get(), *View->WindowTutorial());
}

void FourWindowSelectCapController::HandlerClickTutorialCloseBtn() {
    CocktailHint::Close(*_soundService, *View->WindowTutorial());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
