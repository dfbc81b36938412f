/*
 * Turns one press on a form button into a stored choice, an analytics event and a change of scene.
 * Initialize subscribes the buttons and builds the hint panel, so it has to run before the
 * tutorial handlers, which dereference the panel. The view's isSelected flag is the latch between
 * the presses: the first one sets it and it is not cleared here. The next window opens from the
 * completion of the right-hand slide, not from the press itself.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFive/IcecreamFiveWindowController.h"

#include <stdexcept>
#include <vector>

#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kSlideSeconds = 0.5f;
}

// The index is checked before use, so -1 or 4 throws instead of reading past the four names; the
// list is static, which keeps the returned reference valid after the call.
const std::string& IcecreamFiveWindowController::FormName(int value) {
    static const std::vector<std::string> names = {"simple.cone", "big.cone", "carton", "glass"};
    if (value < 0 || value >= int(names.size()))
        throw std::out_of_range("[IcecreamFiveWindowController] no form " + std::to_string(value));
    return names[size_t(value)];
}

IcecreamFiveWindowController::IcecreamFiveWindowController(
    std::shared_ptr<IcecreamFiveWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectCapSystem(std::move(selectCapSystem)) {}

void IcecreamFiveWindowController::Initialize() {
    const auto& buttons = View->BtnCaps();
    for (int i = 0; i < int(buttons.size()); ++i) {
        // The index is captured by value, so each button keeps its own number, which serves both
        // as the stored form and as the index into FormName.
        _disposable += engine::OnClickAsObservable(*buttons[size_t(i)]).Subscribe([this, i] {
            // One form per scene: a second button pressed while the pictures leave is ignored.
            if (View->isSelected) return;
            HandlerSelectCapsClick(i);
            _step.Send("choose.form", FormName(i));
        });
    }
    _hint.emplace(_step.Hint(General::StepHintOf(*View)));
    _hint->Subscribe(_disposable);
}

void IcecreamFiveWindowController::Dispose() { _disposable.Clear(); }

// The latch and the disabled buttons come first, so the choice is closed before the system is told
// and the pictures start to move.
void IcecreamFiveWindowController::HandlerSelectCapsClick(int value) {
    View->isSelected = true;
    _step.Click();
    for (engine::Button* b : View->BtnCaps()) b->interactable = false;
    _selectCapSystem->SelectCap(value);
    engine::Sequence left;
    for (engine::Node* n : View->LeftCaps())
        left.Append(engine::Tweens::MoveAnchoredX(n, -kLeaveX, kSlideSeconds).SetEase(Ease::Linear));
    left.Play();
    // The right side is walked from the back of its list, so rightCaps1 is appended before
    // rightCaps0. Both sides hold two moves of 0.5 s, so the end of this sequence also stands for
    // the left one; a side with more pictures would break that.
    engine::Sequence right;
    const auto& rights = View->RightCaps();
    for (auto it = rights.rbegin(); it != rights.rend(); ++it)
        right.Append(engine::Tweens::MoveAnchoredX(*it, kLeaveX, kSlideSeconds).SetEase(Ease::Linear));
    right.OnComplete([this] {
        _step.OpenNext(Windows::EWindowName(Windows::EWindow::IcecreamSix));
        // Nothing of the choice may go on moving behind the next step.
        engine::Tweens::KillAll(false);
    });
    right.Play();
}

void IcecreamFiveWindowController::HandlerClickTutorialBtn() { _hint->Open(); }
void IcecreamFiveWindowController::HandlerClickTutorialCloseBtn() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream
