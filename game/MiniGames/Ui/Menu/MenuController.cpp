/*
 * Runs the main menu's two buttons, each of which locks both buttons while its animation plays and
 * acts when that animation ends. Play goes on to the loading window; the parents button fires a
 * signal for the maths gate, whose answer decides whether the settings open. Callbacks that can
 * come late check a shared alive flag, which Dispose sets to false.
 */
#include "MiniGames/Ui/Menu/MenuController.h"

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "MiniGames/Ui/Windows/LoadingWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"

namespace MiniGames::Ui::Menu {

using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

MenuController::MenuController(std::shared_ptr<MenuView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void MenuController::Initialize() {
    _disposables += engine::OnClickAsObservable(*View->btnPlay).Subscribe([this] { BtnPlay(); });
    _disposables += engine::OnClickAsObservable(*View->btnParents).Subscribe([this] { BtnParents(); });
}

// Clearing the subscriptions stops new clicks, while the flag covers animations already running:
// their callbacks still fire but return at once.
void MenuController::Dispose() {
    *_alive = false;
    _disposables.Clear();
}

// Play leaves both buttons disabled when it opens the next window, so coming back to the menu has
// to enable them again.
void MenuController::OnShow() {
    SetButtonsInteractable(true);
    View->PlayButtonAnimation(MenuView::kIdleAnimation, true);
}

void MenuController::BtnPlay() {
    _analyticService->SendEventSafe(AnalyticConstants::MainMenuPlay);
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    // A second tap during the press animation would otherwise open the loading window twice.
    SetButtonsInteractable(false);
    auto entry = View->btnPlayAnimation->PlayAnimation(MenuView::kPressAnimation, false);
    // A weak pointer lets the callback detect both cases: expired when the controller is
    // destroyed, false when it is disposed but still held. The check has to come before any use of
    // this.
    std::weak_ptr<bool> alive = _alive;
    auto next = [this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        View->PlayButtonAnimation(MenuView::kIdleAnimation, true);
        SignalExtensions::OpenWindow<Windows::LoadingWindow>(*_signalBus, EWindowLayer::Local);
    };
    // Without a press animation the child must still get to the games.
    if (entry)
        entry->onComplete = next;
    else
        next();
}

void MenuController::BtnParents() {
    // Both buttons stay locked for the half-second spin, so play can't start in the middle of it.
    SetButtonsInteractable(false);
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    std::weak_ptr<bool> alive = _alive;
    // One linear turn of 360 degrees in 0.5 s, or 720 degrees a second.
    engine::Tweens::Rotate(View->btnParents->GetNode(), {0, 0, 360}, kParentsSpinSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, alive] {
            if (alive.expired() || !*alive.lock()) return;
            // A whole turn: leave the button upright for the next spin.
            View->btnParents->GetNode().localEulerAngles = {0, 0, 0};
            // Enabled before the gate is asked, so a failed or abandoned gate leaves a usable
            // menu.
            SetButtonsInteractable(true);
            Core::ParentsMath::SignalOpenParentsMathWindow signal;
            // The answer may come much later, so the callback holds the bus and the analytics
            // service and doesn't touch this. A failed gate opens nothing and sends no event.
            signal.Success = [bus = _signalBus, analytics = _analyticService](bool passed) {
                if (!passed) return;
                SignalExtensions::OpenWindow(*bus, "Settings", EWindowLayer::Project);
                analytics->SendEventSafe(AnalyticConstants::MainMenuSettings);
            };
            _signalBus->Fire(signal);
        });
}

void MenuController::SetButtonsInteractable(bool value) {
    View->btnPlay->interactable = value;
    View->btnParents->interactable = value;
}

}  // namespace MiniGames::Ui::Menu
