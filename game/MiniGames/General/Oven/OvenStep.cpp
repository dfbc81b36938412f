/*
 * Runs the oven step as a state machine: the streams wired in Initialize call the handlers, which
 * check _phase before they act and then move it on. A bake has two clocks, the arrow's tween
 * feeding _gauge and the food's own skeleton events, and _phase settles what happens when one runs
 * ahead of the other. A good bake ends in Leaving; a burnt one goes through OverBaking and Burnt,
 * and RefreshScene takes it back to TrayOut.
 */
#include "MiniGames/General/Oven/OvenStep.h"

#include <stdexcept>

#include "MiniGames/General/StepFlow/NextStep.h"
#include "MiniGames/Ui/Windows/LoadingRefreshScreenWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::General {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
constexpr engine::Color kButtonTint{0.6392157f, 1, 0.6392157f, 1};  // (163, 255, 163)
constexpr engine::Color kGaugeTint{0.6431373f, 1, 0.56078434f, 1};  // (164, 255, 143)
constexpr int kReadyPulseLoops = 3;
}  // namespace

OvenStep::OvenStep(OvenRow row, const OvenElements& elements, OvenViewState state,
                   std::shared_ptr<engine::di::SignalBus> signalBus,
                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                   std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _row(row),
      _elements(elements),
      _state(state),
      _signalBus(std::move(signalBus)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)),
      _hint({elements.btnTutorial, elements.btnTutorialClose, elements.windowTutorial, row.game,
             row.lockHintWhileOpen},
            _analyticService, _soundService) {
    // The handlers dereference these pointers without checking again. They point at fields of the
    // view, which must outlive the handlers that use them.
    if (!_state.scaleFactor || !_state.startPos || !_state.isAction)
        throw std::invalid_argument("[OvenStep] needs the view's scale factor, start position and tray flag");
    // The row's entries are indices, so with three animations the highest accepted is 2. Checking
    // once here spares each PlayAnimation call the test.
    int entries = int(_elements.foodAnimations.size());
    if (_row.rawIdle >= entries || _row.burntIdle >= entries || _row.bake >= entries)
        throw std::invalid_argument("[OvenStep] the food's animation list is too short for its raw, burnt and bake entries");
    // On the 10 s linear gauge this comes 3.3 s in. It touches only the speed, not _phase.
    _gauge.AddThreshold(kResume, [this] { SetFoodSpeed(1); });
    _gauge.AddThreshold(kReadyEnds, [this] {
        // The ready moment is over: the button goes and the food bakes on towards burnt.
        _elements.btnOvenReady->GetNode().SetActive(false);
        // Baking moves on as well as Ready because the food's "ready" may be late. FoodEvent then
        // finds OverBaking and does not bring the button back.
        if (_phase == EOvenPhase::Baking || _phase == EOvenPhase::Ready) _phase = EOvenPhase::OverBaking;
        SetFoodSpeed(1);
    });
    // A frame that jumps from 0.5 to 1 runs the callback above and this one in the same Update, so
    // the phase passes through OverBaking to Burnt. The listeners go before the burnt idle starts,
    // so none of its events reach FoodEvent.
    _gauge.AddThreshold(kBurnt, [this] {
        _phase = EOvenPhase::Burnt;
        _elements.btnOvenReady->GetNode().SetActive(false);
        KillPulses();
        StopBakeListeners();
        for (auto* food : _elements.food) food->PlayAnimation(_row.burntIdle, true);
        ResetScene();
    });
}

OvenStep::~OvenStep() { Dispose(); }

void OvenStep::Initialize(engine::SubscriptionSet& into) {
    *_state.scaleFactor = engine::Canvas::Main().ScaleFactor();
    // The layout position, kept for RefreshScene. The view's startPos differs: each drag
    // overwrites it, and it serves only a missed drop.
    _trayHome = _elements.tray->GetNode().anchoredPosition;
    engine::Node& tray = _elements.tray->GetNode();
    into += engine::OnBeginDragAsObservable(tray).Subscribe([this] { BeginDrag(); });
    // Dividing by the canvas scale turns the pointer's movement into anchored units: at a scale of
    // 2, a delta of 10 moves the tray by 5.
    into += engine::OnDragAsObservable(tray).Subscribe([this](const engine::PointerEventData& e) {
        OnDrag(e.delta / *_state.scaleFactor);
    });
    into += engine::OnEndDragAsObservable(tray).Subscribe([this] { EndDrag(); });
    into += engine::OnTrigger(tray, engine::TriggerPhase::Enter, [this](const engine::Contact2D&) { TriggerEnter(); });
    into += engine::OnTrigger(tray, engine::TriggerPhase::Exit, [this](const engine::Contact2D&) { TriggerExit(); });
    into += engine::OnClickAsObservable(*_elements.btnRefresh).Subscribe([this] { RefreshScene(); });
    into += engine::OnValueChangedAsObservable(*_elements.doorSlider).Subscribe([this](float v) { DoorChanged(v); });
    into += engine::OnClickAsObservable(*_elements.btnOvenClick).Subscribe([this] { SwitchClick(); });
    into += engine::OnClickAsObservable(*_elements.btnOvenReady).Subscribe([this] { ReadyClick(); });
    _hint.Subscribe(into);
    into += engine::OnValueChangedAsObservable(*_elements.arrow).Subscribe([this](float v) { GaugeChanged(v); });
}

// Runs from the owner and again from the destructor, so it has to bear repeating. KillPulses
// writes image colours, so the elements must still exist at that point. The subscriptions added to
// the caller's set in Initialize are the caller's to clear.
void OvenStep::Dispose() {
    _bake.Kill();
    _door.Kill();
    _trayMove.Kill();
    KillPulses();
    StopBakeListeners();
}

void OvenStep::Send(const std::string& option) {
    _analyticService->SendEventSafe(Tools::Analytic::AnalyticConstants::ActionOneOption(_row.game, option));
}

void OvenStep::Click() { _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f); }

void OvenStep::SetFoodSpeed(float speed) {
    for (auto* food : _elements.food) food->SetTimeScale(speed);
}

// Tray

void OvenStep::BeginDrag() {
    if (_phase != EOvenPhase::TrayOut) return;
    Click();
    _trayMove.Kill();
    // Stays off until a missed tray is home again or RefreshScene restores it, so a tray that went
    // into the oven cannot be picked up.
    _elements.tray->raycastTarget = false;
    *_state.startPos = _elements.tray->GetNode().WorldPosition();
}

void OvenStep::OnDrag(engine::Vec2 worldDelta) {
    if (_phase != EOvenPhase::TrayOut) return;
    _elements.tray->GetNode().anchoredPosition += worldDelta;
}

void OvenStep::TriggerEnter() {
    // Zones are counted because they can overlap: after two enters and one exit the count is 1,
    // and the tray still counts as inside.
    ++_zones;
    *_state.isAction = true;
}

void OvenStep::TriggerExit() {
    // RefreshScene zeroes the count, so an exit can arrive for an enter that is no longer counted;
    // the test keeps it from going negative.
    if (_zones > 0) --_zones;
    *_state.isAction = _zones > 0;
}

void OvenStep::EndDrag() {
    if (_phase != EOvenPhase::TrayOut) return;
    engine::Node& tray = _elements.tray->GetNode();
    if (*_state.isAction) {
        Click();
        // Leaving TrayOut right away makes the drag handlers ignore the tray during its
        // half-second slide. The door is unlocked only when the slide completes.
        _phase = EOvenPhase::TrayGoingIn;
        _trayMove = engine::Tweens::MoveAnchored(tray, _elements.pointForm->anchoredPosition, kTraySeconds)
                        .SetEase(Ease::Linear)
                        .OnComplete([this] {
                            _phase = EOvenPhase::TrayParked;
                            Send(_row.trayInOvenEvent);
                            _elements.doorSlider->interactable = true;
                        });
        return;
    }
    // Dropped beside the oven: back to where the drag began, touchable again once home.
    _trayMove = engine::Tweens::Move(tray, *_state.startPos, kTraySeconds).SetEase(Ease::Linear).OnComplete([this] {
        _elements.tray->raycastTarget = true;
    });
}

// Door and switch

void OvenStep::DoorChanged(float value) {
    // Only a fully shut door counts. This also drops the values sent while the door is tweened
    // from 1 back to 0.
    if (value < 1) return;
    if (!_elements.doorSlider->IsEnabled() || _phase != EOvenPhase::TrayParked) return;
    _animBtn.Kill();
    _animBtn = Pulse(*_elements.btnOvenClick->GetNode().GetComponent<engine::Image>(), kButtonTint,
                     _row.switchPulseHalf, -1, _row.switchPulseLinear);
    // Disabled so the shut door cannot be pulled open again; from here the step's own tweens move
    // it, until RefreshScene enables it.
    _elements.doorSlider->SetEnabled(false);
    _phase = EOvenPhase::DoorShut;
    Send("close.door");
    _elements.btnOvenClick->interactable = true;
}

void OvenStep::SwitchClick() {
    if (_phase != EOvenPhase::DoorShut) return;
    auto* switchImage = _elements.btnOvenClick->GetNode().GetComponent<engine::Image>();
    // The pulse can be stopped halfway through a tint, so white is put back by hand. The row
    // decides whether this happens before or after the click and baking sounds.
    auto stopPulse = [this, switchImage] {
        _animBtn.Kill();
        if (switchImage) switchImage->color = engine::Color::White();
        _elements.btnOvenClick->interactable = false;
    };
    if (_row.whitenSwitchBeforeClick) stopPulse();
    Click();
    _soundService->GameEffectPlay(GameSounds::Baking, false, _row.bakingVolume);
    if (!_row.whitenSwitchBeforeClick) stopPulse();
    Send("turn.on.the.bake");
    _phase = EOvenPhase::Baking;
    _readySeen = _burntSeen = false;
    // The seen flags and the thresholds are armed before the gauge starts, otherwise a second bake
    // would pass its moments without effect.
    _gauge.Reset();
    _bake = engine::Tweens::SliderValue(*_elements.arrow, 1, kBakeSeconds).SetEase(Ease::Linear);
    StopBakeListeners();
    for (auto* food : _elements.food) {
        // Attached before the animation starts, so an event at its very beginning is not missed.
        _bakeListeners += engine::OnSkeletonEvent(*food, [this](const std::string& n) { FoodEvent(n); });
        food->PlayAnimation(_row.bake, false);
    }
}

// Gauge and the food's moments

void OvenStep::GaugeChanged(float value) {
    // RefreshScene enters TrayOut before it sets the arrow to 0, so that change stops here.
    if (_phase == EOvenPhase::TrayOut || _phase == EOvenPhase::Leaving) return;
    _gauge.Update(value);
}

void OvenStep::FoodEvent(const std::string& name) {
    // Every piece of food carries the same events; each moment acts once per bake.
    if (name == "ready") {
        if (_readySeen) return;
        _readySeen = true;
        // Late (the gauge already passed the ready moment in a long frame): the food bakes on.
        if (_phase != EOvenPhase::Baking) return;
        _phase = EOvenPhase::Ready;
        // The food is held by its time scale; the threshold at 0.69 lets it run again if the
        // button is not pressed.
        SetFoodSpeed(0);
        _elements.btnOvenReady->GetNode().SetActive(true);
        _elements.btnOvenReady->SetEnabled(true);
        _animSlider = Pulse(*_elements.bGSlider, kGaugeTint, kPulseHalf, kReadyPulseLoops, false);
        // _animBtn serves both the switch and the ready button, so an earlier pulse is stopped
        // before the handle is reused.
        _animBtn.Kill();
        if (auto* image = _elements.btnOvenReady->GetNode().GetComponent<engine::Image>())
            _animBtn = Pulse(*image, kButtonTint, kPulseHalf, kReadyPulseLoops, false);
    } else if (name == "burnt") {
        if (_burntSeen) return;
        _burntSeen = true;
        if (_phase == EOvenPhase::Leaving) return;
        KillPulses();
        SetFoodSpeed(0);
        _elements.btnOvenReady->GetNode().SetActive(false);
        // Leaving Ready makes ReadyClick refuse burnt food. The door still waits for the gauge to
        // reach 1.
        if (_phase == EOvenPhase::Ready || _phase == EOvenPhase::Baking) _phase = EOvenPhase::OverBaking;
    }
}

// Only opens the door and then shows the try-again panel; the state itself is put back in
// RefreshScene, once the panel's button is pressed.
void OvenStep::ResetScene() {
    _door = engine::Tweens::SliderValue(*_elements.doorSlider, 0, kDoorOpenSeconds).SetEase(Ease::Linear).OnComplete([this] {
        _elements.windowRefresh->SetActive(true);
    });
}

void OvenStep::ReadyClick() {
    if (_phase != EOvenPhase::Ready) return;
    // Set first, so a second press, a late gauge value or a food event finds the step already
    // finished.
    _phase = EOvenPhase::Leaving;
    _elements.btnOvenReady->SetEnabled(false);
    Click();
    // The gauge stops where it stands, so none of its later moments fire.
    _bake.Kill();
    KillPulses();
    StopBakeListeners();
    Send("turn.off.the.bake");
    _door = engine::Tweens::SliderValue(*_elements.doorSlider, 0, kDoorOpenSeconds).SetEase(Ease::Linear).OnComplete([this] {
        OpenNextStep(*_signalBus, _row.nextWindow);
    });
}

void OvenStep::RefreshScene() {
    if (_phase != EOvenPhase::Burnt) return;
    Click();
    _elements.btnRefresh->SetEnabled(false);
    Send("try.bake.again");
    Tessel::SignalExtensions::OpenWindow<Ui::Windows::LoadingRefreshScreenWindow>(*_signalBus,
                                                                                 Tessel::EWindowLayer::Local);
    _elements.windowRefresh->SetActive(false);
    for (auto* food : _elements.food) {
        food->PlayAnimation(_row.rawIdle, true);
        food->SetTimeScale(1);
    }
    _elements.btnRefresh->SetEnabled(true);
    _elements.btnOvenReady->GetNode().SetActive(false);
    _elements.btnOvenClick->interactable = false;
    // The phase changes before the controls are put back, so the value changes this causes are
    // ignored by GaugeChanged and DoorChanged.
    _phase = EOvenPhase::TrayOut;
    _elements.arrow->SetValue(0);
    _gauge.Reset();
    _elements.doorSlider->interactable = false;
    _elements.doorSlider->SetEnabled(true);
    _elements.tray->GetNode().anchoredPosition = _trayHome;
    _elements.tray->raycastTarget = true;
    _zones = 0;
    *_state.isAction = false;
}

// Both buttons are whitened because _animBtn may have been tinting either one.
void OvenStep::KillPulses() {
    _animSlider.Kill();
    _animBtn.Kill();
    _elements.bGSlider->color = engine::Color::White();
    if (auto* image = _elements.btnOvenReady->GetNode().GetComponent<engine::Image>()) image->color = engine::Color::White();
    if (auto* image = _elements.btnOvenClick->GetNode().GetComponent<engine::Image>()) image->color = engine::Color::White();
}

void OvenStep::StopBakeListeners() { _bakeListeners.Clear(); }

// One loop goes to the tint and back to white, so it lasts twice `half`: with 0.3 s and 3 loops
// the pulse takes 1.8 s and ends on white. The switch passes -1 and pulses until it is killed.
engine::Sequence OvenStep::Pulse(engine::Image& image, engine::Color tint, float half, int loops, bool linear) {
    engine::Sequence s;
    s.Append(engine::Tweens::Color(image, tint, half)).Append(engine::Tweens::Color(image, engine::Color::White(), half));
    s.SetLoops(loops);
    if (linear) s.SetEase(Ease::Linear);
    return s;
}

}  // namespace MiniGames::General
