/*
 * Turns a request signal into a question and its answer into a callback. The signal handler stores
 * the callback and opens the window, OnShow draws the question and fills the buttons, and a click
 * on an option compares the number on the button with the lock's answer. The text on the button is
 * thus the only record of what each option stands for.
 */
#include "MiniGames/Ui/ParentsMath/ParentMathController.h"

#include <charconv>

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "MiniGames/Ui/Windows/ParentsMathWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"

namespace MiniGames::Ui::ParentsMath {

using Core::ParentsMath::SignalOpenParentsMathWindow;
using Tessel::EWindowLayer;

ParentMathController::ParentMathController(std::shared_ptr<ParentMathView> view,
                                           std::shared_ptr<engine::di::SignalBus> signalBus,
                                           std::shared_ptr<Core::ParentsMath::IMathLock<int>> mathLock,
                                           std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _mathLock(std::move(mathLock)),
      _soundService(std::move(soundService)) {}

void ParentMathController::Initialize() {
    // Held apart from the click subscriptions because the signal bus has its own subscription
    // type; Dispose ends both.
    _signalSubscription =
        _signalBus->Subscribe<SignalOpenParentsMathWindow>([this](const SignalOpenParentsMathWindow& signal) {
            _success = signal.Success;  // a newer request replaces one still waiting
            Tessel::SignalExtensions::OpenWindow<Windows::ParentsMathWindow>(*_signalBus, EWindowLayer::Project);
        });
    _subscriptions += engine::OnClickAsObservable(*View->buttonCross).Subscribe([this] { HandlerCrossClick(); });
    // The index is captured by value, since the handler runs long after the loop has ended.
    for (size_t i = 0; i < View->buttonOption.size(); ++i)
        _subscriptions += engine::OnClickAsObservable(*View->buttonOption[i]).Subscribe([this, i] {
            HandlerOptionClick(i);
        });
}

void ParentMathController::Dispose() {
    _signalSubscription.Dispose();
    _subscriptions.Clear();
}

void ParentMathController::OnShow() {
    // Comes first, so that the equation and the answer read below belong to the same question.
    _mathLock->Reset();
    View->equation->text = _mathLock->Equation();
    const int options = int(View->buttonOption.size());
    // One slot is set aside for the answer, so at least one button can open the gate. The upper
    // bound has to be exclusive: with three options the slot must be 0, 1 or 2.
    const int right = engine::Random::Range(0, options);
    // The other options may repeat each other or even the answer; any button showing the
    // answer opens the gate.
    for (int i = 0; i < options; ++i) {
        int shown = i == right ? _mathLock->Answer() : engine::Random::Range(1, 10);
        View->OptionText(size_t(i)).text = std::to_string(shown);
    }
}

void ParentMathController::HandlerCrossClick() {
    // The sound service may be null; the gate then works silently.
    if (_soundService) _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
    Tessel::SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Project);
}

void ParentMathController::HandlerOptionClick(size_t option) {
    if (_soundService) _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
    const std::string& shown = View->OptionText(option).text;
    int number = 0;
    // from_chars reports failure without throwing. The whole text must be a number: "12" passes
    // for an answer of 12, while "12a" stops early and fails. Empty text leaves number at 0, so
    // the error code is needed to keep it from matching an answer of 0.
    auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    // Decided before going back: a gate opened twice shows again and draws a new question.
    bool passed = ec == std::errc() && end == shown.data() + shown.size() && number == _mathLock->Answer();
    Tessel::SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Project);
    // Copied first: the callback may fire the gate again and replace _success.
    auto success = _success;
    // An empty callback is skipped, as calling an empty std::function would throw.
    if (success) success(passed);
}

}  // namespace MiniGames::Ui::ParentsMath
