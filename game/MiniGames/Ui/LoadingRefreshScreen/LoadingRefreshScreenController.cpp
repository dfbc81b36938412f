/*
 * Restarts a timed progress bar whenever the screen is shown and closes the screen when the bar is
 * full. The running tween is the state that links OnShow, which replaces it, and Dispose, which
 * stops it.
 */
#include "MiniGames/Ui/LoadingRefreshScreen/LoadingRefreshScreenController.h"

#include "Tessel/Signals/SignalExtensions.h"
#include "engine/motion/Tweens.h"

namespace MiniGames::Ui::LoadingRefreshScreen {

LoadingRefreshScreenController::LoadingRefreshScreenController(
    std::shared_ptr<LoadingRefreshScreenView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)),
      _selectMiniGamesService(std::move(selectMiniGamesService)) {}

void LoadingRefreshScreenController::OnShow() {
    // A later match wins; with no flag set the handle keeps its template picture.
    if (_selectMiniGamesService->IsCake().Value()) View->handler->sprite = View->cake->sprite;
    if (_selectMiniGamesService->IsBurger().Value()) View->handler->sprite = View->burger->sprite;
    if (_selectMiniGamesService->IsHotDog().Value()) View->handler->sprite = View->hotdog->sprite;

    // A fill left from an earlier showing would move the same slider and could close this showing
    // early.
    _fill.Kill();
    View->slider->SetValue(0);
    // Linear from 0 to 100 in 1.5 s, so the bar stands at 50 after 0.75 s. The completion callback
    // captures the bus itself and not this.
    _fill = engine::Tweens::SliderValue(*View->slider, kFull, kFillSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([bus = _signalBus] {
                    Tessel::SignalExtensions::BackWindow(*bus, Tessel::EWindowLayer::Local);
                });
}

void LoadingRefreshScreenController::Dispose() { _fill.Kill(); }

}  // namespace MiniGames::Ui::LoadingRefreshScreen
