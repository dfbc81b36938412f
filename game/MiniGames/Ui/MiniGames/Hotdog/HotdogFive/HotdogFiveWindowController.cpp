/*
 * Fits the shared frying pan to the sausage: the config gives the positions, the hooks supply
 * pictures and react to progress, and plating opens the next window. The hint follows the same
 * progress through countTutorial, which the stove hook raises. Initialize creates the pan and the
 * hint before anything is subscribed, because the handlers use them unchecked.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFive/HotdogFiveWindowController.h"

#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

HotdogFiveWindowController::HotdogFiveWindowController(
    std::shared_ptr<HotdogFiveWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void HotdogFiveWindowController::Initialize() {
    View->SettingsScaleFactor();
    // The inPan hook reaches the pan through _pan, which is assigned only once make_unique
    // returns, so it must not fire during construction. The panSkin hook takes the first name
    // skin, so that list must not be empty.
    _pan = std::make_unique<General::FryingPan>(
        View->Parts(),
        General::FryingConfig{
            .game = kNameGame, .panPoint = {-1122, 321}, .platePoint = {0, 50}, .tapReportedAtTap = false},
        General::FryingHooks{
            .panSkin = [this] { return View->NameSkins()[0]; },
            .cookedSprite = [this] { return View->SausageReady(); },
            .inPan = [this] { _pan->ReadyForStove(); },
            .stoveOn = [this] { View->countTutorial += 1; },
            .plated =
                [this] {
                    General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::HotdogSix)));
                },
        },
        _analyticService, _soundService);
    _disposable += _pan->Wire();
    _disposable += _pan->WireHolder();
    // Must exist before the two button subscriptions below, whose handlers dereference it.
    _hint = std::make_unique<General::HintPanel>(General::HintPanelOf(*View, kNameGame), _analyticService, _soundService);
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*View->CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });
}

void HotdogFiveWindowController::Dispose() {
    // The pan is missing if Initialize never ran, hence the check.
    if (_pan) _pan->Stop();
    _disposable.Clear();
}

// Hiding stops the pan but keeps the subscriptions, which last until Dispose.
void HotdogFiveWindowController::OnHide() {
    if (_pan) _pan->Stop();
}

void HotdogFiveWindowController::HandlerTutorialBtnClick() {
    _hint->Open();
    // The count is 0 until the stove is first switched on, which shows the drag hint, and 1 after
    // that, which shows the flip hint. With any higher count the panel opens without a trigger.
    if (View->countTutorial == 0) View->Animator()->SetTrigger("IsDrag");
    else if (View->countTutorial == 1) View->Animator()->SetTrigger("IsFlip");
}

void HotdogFiveWindowController::HandlerTutorialCloseBtnClick() {
    _hint->Close();
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
