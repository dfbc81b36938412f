/*
 * Waits for the door slider to reach its maximum, then runs the closing once: sound, analytics,
 * frost, next window. The slider stream feeds HandlerDoorValue, and the view's isDoorShut flag
 * lets a single report through. Initialize must come before the tutorial handlers, since it
 * creates the hint panel they use.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowController.h"

#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using Tools::Sounds::GameSounds;

IcecreamFourthWindowController::IcecreamFourthWindowController(
    std::shared_ptr<IcecreamFourthWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)} {}

void IcecreamFourthWindowController::Initialize() {
    _disposable +=
        engine::OnValueChangedAsObservable(*View->DoorSlider()).Subscribe([this](float v) { HandlerDoorValue(v); });
    _hint.emplace(_step.Hint(General::StepHintOf(*View)));
    _hint->Subscribe(_disposable);
}

void IcecreamFourthWindowController::Dispose() { _disposable.Clear(); }

void IcecreamFourthWindowController::HandlerDoorValue(float value) {
    // The slider may still report the finger's last moves in the frame it reached the end.
    if (value < View->DoorSlider()->maxValue || View->isDoorShut) return;
    // Set before anything else so that a repeated end value cannot start a second fade, which
    // would open the next window twice.
    View->isDoorShut = true;
    View->DoorSlider()->interactable = false;
    // A soft thud: the child hears the door close before the frost shows.
    _step.soundService->GameEffectPlay(GameSounds::PutDough, false, 1.0f);
    _step.Send("close.door.freezer");
    // The window change hangs on the end of the fade, so kFrostSeconds is also the wait before the
    // next step opens.
    engine::Tweens::Fade(*View->Cold(), kFrostAlpha, kFrostSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        _step.OpenNext(Windows::EWindowName(Windows::EWindow::IcecreamFive));
    });
}

void IcecreamFourthWindowController::HandlerClickTutorialBtn() { _hint->Open(); }
void IcecreamFourthWindowController::HandlerClickTutorialCloseBtn() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream
