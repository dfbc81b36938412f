/*
 * Runs the rolling step in two phases. Scrollbar changes first move the pin and enlarge the dough
 * image until it reaches full scale; then the tortilla skeleton replaces the image and plays its
 * flattening. From the "start" event to the "finish" event, pointer events on the drawn pin drive
 * the playback speed, and the end of the animation opens the next window. Initialize must run
 * before any scrolling or hint click.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowController.h"

#include "MiniGames/Ui/MiniGames/Pizza/PizzaStepHooks.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

namespace {
constexpr float kPinTravel = 400;  // canvas units from the top of the dough to its bottom
// A change reported at value 1 adds 1 / 200 = 0.005, so growing from 0.5 to 1 takes about 100 such
// changes; at value 0.5 it takes about 200.
constexpr float kGrowthDivisor = 200;
constexpr int kFlattening = 1;
constexpr int kFinishedIdle = 2;
}  // namespace

PizzaSecondWindowController::PizzaSecondWindowController(
    std::shared_ptr<PizzaSecondWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)} {}

void PizzaSecondWindowController::Initialize() {
    _disposable += OnScrollbarValue(*View->Scrollbar(), [this](float v) { Rolling(v); });
    View->DoughNotReady()->GetNode().localScale = {0.5f, 0.5f, 0.5f};
    // Both tutorial handlers dereference this optional, so it has to be filled before either can
    // be called.
    _hint.emplace(_step.Hint(General::StepHintOf(*View, &HintTrigger, View->countTutorial)));
    _hint->Subscribe(_disposable);
}

void PizzaSecondWindowController::Dispose() { _disposable.Clear(); }

const char* PizzaSecondWindowController::HintTrigger(int countTutorial) {
    switch (countTutorial) {
        case 0: return "IsDoughWood";
        case 1: return "IsRolling";
        default: return "";
    }
}

// A speed of 0 holds the animation at its current pose without ending it, so a later 0.5 or 1
// carries on from there.
void PizzaSecondWindowController::SetSpeed(float speed) { View->AnimTortilla()->SetTimeScale(speed); }

// The pin's position follows the value directly (0.25 puts it at y = -100), while the dough's
// growth adds up over calls. Moving the pin back up therefore never shrinks the dough, and a
// change to value 0 adds nothing.
void PizzaSecondWindowController::Rolling(float value) {
    engine::Node* pin = View->RollingPin();
    pin->anchoredPosition = {pin->anchoredPosition.x, -kPinTravel * value};
    engine::Vec3& scale = View->DoughNotReady()->GetNode().localScale;
    if (scale.x <= 1) {
        float add = value / kGrowthDivisor;
        scale = {scale.x + add, scale.y + add, scale.z + add};
    }
    // Testing x is enough: all three axes start at 0.5 and grow by the same amount.
    if (scale.x < 1 || _rolled) return;
    // The scrollbar stops here, so this runs once even though the last step may overshoot 1.
    _rolled = true;
    _step.Send("use.rolling.pin.1");
    View->Scrollbar()->interactable = false;
    // The flattening waits for the end of this slide, so the dough is not swapped while the pin is
    // still moving away.
    engine::Tweens::MoveAnchored(View->RollinPinPos(), {0, 1000}, 0.5f).OnComplete([this] { StartFlattening(); });
}

void PizzaSecondWindowController::StartFlattening() {
    // Goes from 0 to 1, the stage for which HintTrigger returns "IsRolling".
    View->countTutorial += 1;
    engine::SkeletonGraphic& tortilla = *View->AnimTortilla();
    tortilla.GetNode().SetActive(true);
    View->DoughNotReady()->GetNode().SetActive(false);
    // Half speed holds until the "start" event sets 0; after that the pointer handlers choose
    // between 0.5 and 0, until "finish" sets 1.
    tortilla.SetTimeScale(0.5f);
    engine::PlayOnce(tortilla, kFlattening, [this] { FlatteningDone(); });
    _disposable += engine::OnSkeletonEvent(tortilla, [this](const std::string& name) { HandlerEventStart(name); });
}

void PizzaSecondWindowController::HandlerEventStart(const std::string& eventName) {
    if (eventName == "start") {
        SetSpeed(0);
        View->RollingPinSkeleton()->SetEnabled(true);
        SubscribePointer();
    } else if (eventName == "finish") {
        SetSpeed(1);
        // Stops the release and exit handlers from setting the speed to 0. Without it, lifting the
        // finger after "finish" would freeze the animation and FlatteningDone would not be
        // reached.
        View->isPointerTortilla = true;
        View->RollingPinSkeleton()->SetEnabled(false);
    }
}

void PizzaSecondWindowController::SubscribePointer() {
    // Keeps a repeated "start" event from adding a second set of handlers to the pin.
    if (_pointerSubscribed) return;
    _pointerSubscribed = true;
    engine::Node& pin = View->RollingPinSkeleton()->GetNode();
    _disposable += engine::OnPointerEnterAsObservable(pin).Subscribe([this] { View->isEnterRollingPin = true; });
    // The press has to begin on the pin: sliding onto it with the finger already down does not roll.
    _disposable += engine::OnPointerDownAsObservable(pin).Subscribe([this] {
        if (View->isEnterRollingPin) SetSpeed(0.5f);
    });
    _disposable += engine::OnPointerUpAsObservable(pin).Subscribe([this] {
        if (!View->isPointerTortilla) SetSpeed(0);
    });
    // Leaving the pin pauses just as lifting does. A press gives 0.5, sliding off gives 0, and
    // sliding back only sets the flag, so the animation stays paused until a new press.
    _disposable += engine::OnPointerExitAsObservable(pin).Subscribe([this] {
        View->isEnterRollingPin = false;
        if (!View->isPointerTortilla) SetSpeed(0);
    });
}

// Called when the single play begun in StartFlattening ends; the finished dough gets its resting
// animation before the next window is opened.
void PizzaSecondWindowController::FlatteningDone() {
    _step.Send("use.rolling.pin.2");
    View->AnimTortilla()->PlayAnimation(kFinishedIdle, true);
    _step.OpenNext(Windows::EWindowName(Windows::EWindow::PizzaThird));
}

void PizzaSecondWindowController::HandlerBtnTutorialClick() { _hint->Open(); }
void PizzaSecondWindowController::HandlerBtnTutorialCloseClick() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Pizza
