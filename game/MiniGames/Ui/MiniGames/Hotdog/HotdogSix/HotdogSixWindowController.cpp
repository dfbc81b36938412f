/*
 * Runs the toppings step from button clicks to the hand-over of the finished hot dog. Initialize
 * wires the finish and hint buttons, and the finish handler then locks the toggles, reports the
 * choice, moves the hot dog node to the finish point and opens the next step. That last path runs
 * at most once per controller.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSix/HotdogSixWindowController.h"

#include "MiniGames/Hotdog/IngredientHotdogView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

HotdogSixWindowController::HotdogSixWindowController(
    std::shared_ptr<HotdogSixWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus, FinishPoint finishPoint,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _finishPoint(std::move(finishPoint)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void HotdogSixWindowController::Initialize() {
    _disposable += engine::OnClickAsObservable(*View->BtnFinish()).Subscribe([this] { HandlerFinishBtnClick(); });
    // Built before the two hint buttons are wired, because their handlers dereference _hint
    // without a check.
    _hint = std::make_unique<General::HintPanel>(General::HintPanelOf(*View, kNameGame), _analyticService, _soundService);
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*View->CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });
}

void HotdogSixWindowController::Dispose() { _disposable.Clear(); }

void HotdogSixWindowController::HandlerFinishBtnClick() {
    // The handler is public, so the flag, and not just the disabled button, keeps a second call
    // from reporting and moving the hot dog again.
    if (_finished) return;
    _finished = true;
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->BtnFinish()->interactable = false;
    for (auto* topping : View->IngredientToggles()) {
        // Toppings are locked whether on or off, but only those on are reported: with two of five
        // on, two events precede the confirmation.
        if (topping->Topping()) topping->Topping()->Lock();
        if (topping->Topping() && topping->Topping()->IsOn())
            _analyticService->SendEventSafe(
                AnalyticConstants::ActionTwoOption(kNameGame, "choose.ingredients", topping->NameIngredient()));
    }
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "choose.ingredients.confirm"));
    engine::Node& hotdog = *View->Hotdog();
    // With an empty callback or a null point the hot dog keeps its parent and scale, and the next
    // step still opens.
    if (engine::Node* point = _finishPoint ? _finishPoint() : nullptr) {
        hotdog.localScale = {0.5f, 0.5f, 0.5f};
        hotdog.SetParent(point);
        // Set after the change of parent, so that zero is measured from the finish point.
        hotdog.SetLocalPosition({0, 0});
    }
    General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::HotdogFinish)));
}

void HotdogSixWindowController::HandlerTutorialBtnClick() {
    _hint->Open();
}

void HotdogSixWindowController::HandlerTutorialCloseBtnClick() {
    _hint->Close();
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
