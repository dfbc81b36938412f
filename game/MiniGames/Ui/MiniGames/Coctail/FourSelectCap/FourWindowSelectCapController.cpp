/*
 * Turns a click on a cup button into a stored skin, a sent event and two slide animations.
 * Initialize ties the buttons to HandlerSelectCapsClick, which stores the skin and then builds
 * both sequences; the right-hand one also carries the step on, since its completion callback opens
 * the next window. Dispose drops the subscriptions, whose handlers use this object.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FourSelectCap/FourWindowSelectCapController.h"

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Sounds::GameSounds;

FourWindowSelectCapController::FourWindowSelectCapController(
    std::shared_ptr<FourWindowSelectCapView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _hint(_step.Hint(CocktailHintOf(View->Hint()))) {}

void FourWindowSelectCapController::Initialize() {
    const auto& caps = View->BtnCaps();
    for (size_t i = 0; i < caps.size(); ++i) {
        // Buttons count from 0 but skins from 1: button 0 gives "cups/1/" and the event value "1".
        // The string is captured by value because it ends with the loop pass.
        std::string number = std::to_string(i + 1);
        _disposable += engine::OnClickAsObservable(*caps[i]).Subscribe([this, number] {
            HandlerSelectCapsClick("cups/" + number + "/");
            _step.Send("choose.glass", number);
        });
    }
    _hint.Subscribe(_disposable);
}

void FourWindowSelectCapController::Dispose() { _disposable.Clear(); }

void FourWindowSelectCapController::HandlerSelectCapsClick(const std::string& value) {
    _step.Click();
    _selectMiniGamesCocktailService->SelectCapNameSkin(value);
    const auto& left = View->LeftCaps();
    const auto& right = View->RightCaps();
    // Each side appends two slides of 0.5 seconds, so both sequences last one second and the
    // callback on the right one can stand for both.
    engine::Sequence toLeft;
    toLeft.Append(engine::Tweens::MoveAnchoredX(left[0], -kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveAnchoredX(left[1], -kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear));
    engine::Sequence toRight;
    toRight.Append(engine::Tweens::MoveAnchoredX(right[1], kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveAnchoredX(right[0], kSlideX, kSlideSeconds).SetEase(engine::Ease::Linear))
        .OnComplete([this] {
            // A second pick restarts the slides; the decoration window still opens once.
            if (_opened) return;
            // Set before OpenNext, so that a completion reached while the window opens already
            // returns above.
            _opened = true;
            _step.OpenNext("FiveAdditionFruit");
            engine::Tweens::KillAll(false);
        });
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
