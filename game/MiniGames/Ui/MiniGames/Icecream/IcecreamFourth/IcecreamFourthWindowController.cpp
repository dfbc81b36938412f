#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowController.h"

#include "MiniGames/Ui/Windows/FiveIcecreamWindow.h"
#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

IcecreamFourthWindowController::IcecreamFourthWindowController(
    std::shared_ptr<IcecreamFourthWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void IcecreamFourthWindowController::Initialize() {
    _disposable +=
        engine::OnValueChangedAsObservable(*View->DoorSlider()).Subscribe([this](float v) { HandlerDoorValue(v); });
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
    _disposable +=
        engine::OnClickAsObservable(*View->BtnTutorialClose()).Subscribe([this] { HandlerClickTutorialCloseBtn(); });
}

void IcecreamFourthWindowController::Dispose() { _disposable.Clear(); }

void IcecreamFourthWindowController::HandlerDoorValue(float value) {
    // The slider may still report the finger's last moves in the frame it reached the end.
    if (value < View->DoorSlider()->maxValue || View->isDoorShut) return;
    View->isDoorShut = true;
    View->DoorSlider()->interactable = false;
    // A soft thud: the child hears the door close before the frost shows.
    _soundService->GameEffectPlay(GameSounds::PutDough, false, 1.0f);
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "close.door.freezer"));
    engine::Tweens::Fade(*View->Cold(), kFrostAlpha, kFrostSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        Tessel::SignalExtensions::OpenWindow<Windows::FiveIcecreamWindow>(*_signalBus, Tessel::EWindowLayer::Local);
        Tessel::SignalExtensions::OpenWindow<Windows::GeneralSceneWindow>(*_signalBus, Tessel::EWindowLayer::Local);
    });
}

void IcecreamFourthWindowController::HandlerClickTutorialBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "hint.click"));
    View->WindowTutorial()->SetActive(true);
}

void IcecreamFourthWindowController::HandlerClickTutorialCloseBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->WindowTutorial()->SetActive(false);
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
