/*
 * Asks the signal bus, at initialization, to open the splash window on the Local layer; showing it
 * is left to whoever handles that signal.
 */
#include "MiniGames/Ui/Splash/SplashController.h"

#include "MiniGames/Ui/Windows/SplashWindow.h"
#include "Tessel/Signals/SignalExtensions.h"

namespace MiniGames::Ui::Splash {

SplashController::SplashController(std::shared_ptr<SplashView> view, std::shared_ptr<engine::di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

void SplashController::Initialize() {
    Tessel::SignalExtensions::OpenWindow<Windows::SplashWindow>(*_signalBus, Tessel::EWindowLayer::Local);
}

}  // namespace MiniGames::Ui::Splash
