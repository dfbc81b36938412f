/*
 * Waits for one completion of the loading animation and then swaps the loading screen for the game
 * selection. The listener handle is the shared state: OnShow sets it, and StopWaiting removes the
 * listener and resets it.
 */
#include "MiniGames/Ui/Menu/LoadingScreenController.h"

#include "MiniGames/Ui/Windows/SelectMenuWindow.h"
#include "Tessel/Signals/SignalExtensions.h"

namespace MiniGames::Ui::Menu {

using Tessel::EWindowLayer;
using Tessel::SignalExtensions;

LoadingScreenController::LoadingScreenController(std::shared_ptr<LoadingScreenView> view,
                                                 std::shared_ptr<engine::di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

void LoadingScreenController::OnShow() {
    StopWaiting();
    // Only the next completion counts: the animation loops, and each showing waits anew.
    _completionListener = View->skeleton->OnComplete([this] {
        // Unsubscribing first keeps the looping animation from opening the selection again.
        StopWaiting();
        LoadMenuScene();
    });
}

void LoadingScreenController::LoadMenuScene() {
    // Going back comes first; after the open, it would apply to the new window.
    SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    SignalExtensions::OpenWindow<Windows::SelectMenuWindow>(*_signalBus, EWindowLayer::Local);
}

void LoadingScreenController::Dispose() { StopWaiting(); }

// Zero means no listener is registered, so repeated calls do nothing more.
void LoadingScreenController::StopWaiting() {
    if (_completionListener) View->skeleton->RemoveListener(_completionListener);
    _completionListener = 0;
}

}  // namespace MiniGames::Ui::Menu
