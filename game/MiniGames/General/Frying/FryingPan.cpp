/*
 * Runs the frying step as a state machine in _stage, which the handlers for drops, taps and timers
 * check before they act, so an input at the wrong moment is ignored. Food normally goes from Raw
 * through InPan, Ready, Frying, Turnable, Turning, Done and Off to Plated; food that stays
 * unturned jumps from Frying to Done. The holder image carries the food only on the two trips, to
 * the pan and to the plate; in between it is hidden and the pan's skeleton plays the cooking.
 * Touch flags on the buttons and zones change along with the stage.
 */
#include "MiniGames/General/Frying/FryingPan.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::General {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kPulseHalf = 0.5f;

// The constructor's initializer list dereferences the holder for the carry and both drop zones,
// before the body can test anything, so the holder is checked here on first use.
engine::Image& Check(engine::Image* image, const char* what) {
    if (!image) throw std::invalid_argument(std::string("[FryingPan] no ") + what);
    return *image;
}

// Plays an entry once and then `done` (only if that very play completes).
void PlayOnce(engine::SkeletonGraphic& skeleton, int entry, std::function<void()> done) {
    auto played = skeleton.PlayAnimation(entry, false);
    if (played) played->onComplete = std::move(done);
}
// A missing element and an element without the wanted component end in the same error.
template <class T>
T* Part(const engine::Node& root, const char* name) {
    engine::Node* n = root.FindDescendant(name);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("[FryingPan] " + root.Name() + " has no frying part '" + name + "'");
    return c;
}
Gestures::CarryConfig CarryOf(engine::Image& holder, const FryingParts& parts, std::function<void()> pickedUp) {
    Gestures::CarryConfig config;
    config.element = &holder;
    config.home = parts.home;
    config.scaleFactor = parts.scaleFactor;
    config.pickedUp = std::move(pickedUp);
    return config;
}
}  // namespace

// Fills in what the element tree can supply; home and scaleFactor stay null here because they are
// fields of the view, not elements.
FryingParts FindFryingParts(const engine::Node& viewRoot) {
    FryingParts parts;
    parts.holder = Part<engine::Image>(viewRoot, "ingredientWrapper");
    parts.food = Part<engine::Image>(viewRoot, "ingredient");
    parts.pan = Part<engine::SkeletonGraphic>(viewRoot, "panSkeleton");
    parts.panButton = Part<engine::Button>(viewRoot, "panSkeleton");
    parts.panZone = Part<engine::Collider2D>(parts.pan->GetNode(), "Pan");
    parts.stove = Part<engine::Button>(viewRoot, "btnActivate");
    parts.knob = Part<engine::Button>(viewRoot, "btnDeactivate");
    parts.knobImage = Part<engine::Image>(viewRoot, "btnDeactivate");
    parts.plateZone = Part<engine::Collider2D>(viewRoot, "Plate");
    // The drop zones are built on the holder's node, so a template without a collider there is
    // rejected now rather than at the first drag.
    if (!parts.holder->GetNode().GetComponent<engine::Collider2D>())
        throw std::runtime_error("[FryingPan] " + viewRoot.Name() + "/ingredientWrapper has no collider");
    return parts;
}

FryingPan::FryingPan(FryingParts parts, FryingConfig config, FryingHooks hooks,
                     std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                     std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _parts(parts),
      _config(std::move(config)),
      _hooks(std::move(hooks)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)),
      _carry(CarryOf(Check(parts.holder, "holder"), parts, [this] { Click(); })),
      _panDrop(parts.holder->GetNode(), {"Pan"}),
      _plateDrop(parts.holder->GetNode(), {"Plate"}) {
    if (!_parts.food || !_parts.pan || !_parts.panButton || !_parts.panZone || !_parts.stove || !_parts.knob ||
        !_parts.knobImage || !_parts.plateZone)
        throw std::invalid_argument("[FryingPan] a part is missing");
}

// The pulse repeats without end and writes to the knob's image, so it has to be killed with the
// pan.
FryingPan::~FryingPan() { _pulse.Kill(); }

engine::Subscription FryingPan::Wire() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    _parts.stove->interactable = false;
    _parts.knob->interactable = false;
    _parts.knobImage->raycastTarget = false;
    _parts.panButton->interactable = false;
    // The plate stays off as a target until StoveOff, so raw food carried across it does not
    // register.
    _parts.plateZone->SetEnabled(false);
    *set += engine::OnClickAsObservable(*_parts.stove).Subscribe([this] { StoveOn(); });
    *set += engine::OnClickAsObservable(*_parts.panButton).Subscribe([this] { Turn(); });
    *set += engine::OnClickAsObservable(*_parts.knob).Subscribe([this] { StoveOff(); });
    // The handlers capture this object, so the subscription must be ended before the pan is
    // destroyed.
    return engine::Subscription([set] { set->Clear(); });
}

engine::Subscription FryingPan::WireHolder() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += _panDrop.Wire({});
    *set += _plateDrop.Wire({});
    Gestures::CarryHooks hooks;
    // The answer must be taken before Drop runs: Drop advances the stage, after which
    // OverItsTarget is false and the food would be sent home.
    hooks.goesHome = [this] { return !OverItsTarget(); };
    hooks.released = [this] { Drop(); };
    *set += _carry.Wire(std::move(hooks));
    return engine::Subscription([set] { set->Clear(); });
}

// The callback holds only a weak reference to _alive, which is released with the pan; a tween or
// animation that completes later finds it expired and skips fn.
std::function<void()> FryingPan::Guarded(std::function<void()> fn) const {
    std::weak_ptr<bool> alive = _alive;
    return [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    };
}

void FryingPan::Click() { _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f); }

void FryingPan::Send(const std::string& option) {
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(_config.game, option));
}

void FryingPan::Pulse(engine::Color colour) {
    // Ending the old pulse first keeps two sequences from tinting the same image. One cycle takes
    // 1 s, half to the colour and half back to white.
    StopPulse();
    engine::Image& image = *_parts.knobImage;
    _pulse = engine::Sequence();
    _pulse.Append(engine::Tweens::Color(image, colour, kPulseHalf))
        .Append(engine::Tweens::Color(image, engine::Color::White(), kPulseHalf))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void FryingPan::StopPulse() {
    _pulse.Kill();
    // A killed sequence can leave the knob half tinted, so the colour is put back by hand.
    _parts.knobImage->color = engine::Color::White();
}

void FryingPan::SetPanTouchable(bool touchable) {
    _parts.panButton->interactable = touchable;
    _parts.pan->raycastTarget = touchable;
}

void FryingPan::SetKnobTouchable(bool touchable) {
    _parts.knob->interactable = touchable;
    _parts.knobImage->raycastTarget = touchable;
}

bool FryingPan::OverItsTarget() const {
    return (_stage == Stage::Raw && _panDrop.IsOver()) || (_stage == Stage::Off && _plateDrop.IsOver());
}

void FryingPan::Drop() {
    if (!OverItsTarget()) return;
    if (_stage == Stage::Raw) {
        // The stage moves on before the glide starts, so a second release during its 0.5 s no
        // longer finds a target.
        _stage = Stage::InPan;
        engine::Tweens::MoveAnchored(_parts.holder->GetNode(), _config.panPoint, kMoveSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(Guarded([this] { PutInPan(); }));
    } else {
        _stage = Stage::Plated;
        engine::Tweens::MoveAnchored(_parts.holder->GetNode(), _config.platePoint, kMoveSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(Guarded([this] { PutOnPlate(); }));
    }
}

void FryingPan::PutInPan() {
    Send("put.on.pan");
    engine::SkeletonGraphic& pan = *_parts.pan;
    // From here the pan's skin shows the food in place of the holder. The holder's carry is made
    // touchable again for the later trip to the plate.
    if (_hooks.panSkin) pan.SetSkin(_hooks.panSkin());
    pan.SetSlotsToSetupPose();
    _parts.holder->GetNode().SetActive(false);
    _carry.SetTouchable(true);
    // The pan is the stove's now; it takes taps only while the food can be turned.
    SetPanTouchable(false);
    if (_hooks.inPan) _hooks.inPan();
}

void FryingPan::PutOnPlate() {
    Send("put.on.dish");
    if (_hooks.plated) _hooks.plated();
}

void FryingPan::ReadyForStove() {
    if (_stage != Stage::InPan) return;
    _stage = Stage::Ready;
    _parts.stove->interactable = true;
    Pulse(kPulseGreen);
}

void FryingPan::StoveOn() {
    if (_stage != Stage::Ready) return;
    _stage = Stage::Frying;
    StopPulse();
    _parts.stove->interactable = false;
    Click();
    _soundService->GameEffectPlay(GameSounds::Fry, true, 1.0f);
    _sizzling = true;
    Send("turn.on.the.stove");
    // The press area lies over the knob and would keep catching its presses, so it is hidden once
    // used.
    _parts.stove->GetNode().SetActive(false);
    if (_hooks.stoveOn) _hooks.stoveOn();
    engine::SkeletonGraphic& pan = *_parts.pan;
    // With the default entries, unturned food plays 6 once and then loops 4, and the knob opens
    // without a tap on the pan.
    if (_hooks.staysUnturned && _hooks.staysUnturned()) {
        PlayOnce(pan, _config.unturnedEntry, Guarded([this] {
            _parts.pan->PlayAnimation(_config.friedEntry, true);
            Cooked();
            Pulse(kPulseGrey);
        }));
        return;
    }
    // With the defaults, entry 2 loops for 1.5 s before the pan takes a tap; the tap plays 3 once,
    // then 4 loops for another 1.5 s before the knob opens.
    pan.PlayAnimation(_config.fryingEntry, true);
    _timers += engine::Reactive::Timer(_config.turnDelay).Subscribe([this] {
        if (_stage != Stage::Frying) return;
        _stage = Stage::Turnable;
        SetPanTouchable(true);
    });
}

void FryingPan::Turn() {
    if (_stage != Stage::Turnable) return;
    _stage = Stage::Turning;
    SetPanTouchable(false);
    if (_config.tapReportedAtTap) Send("tap.on.pan");
    PlayOnce(*_parts.pan, _config.turnEntry, Guarded([this] {
        // The tap is reported once either way: here after the turn, or above at the tap itself.
        if (!_config.tapReportedAtTap) Send("tap.on.pan");
        _parts.pan->PlayAnimation(_config.friedEntry, true);
        _timers += engine::Reactive::Timer(_config.turnDelay).Subscribe([this] {
            if (_stage != Stage::Turning) return;
            Cooked();
            Pulse(kPulseGreen);
        });
    }));
}

// Both the turned and the unturned path end here; the caller picks the pulse colour afterwards.
void FryingPan::Cooked() {
    _stage = Stage::Done;
    SetKnobTouchable(true);
}

void FryingPan::StoveOff() {
    if (_stage != Stage::Done) return;
    _stage = Stage::Off;
    SetKnobTouchable(false);
    StopPulse();
    Click();
    Stop();
    Send("turn.off.the.stove");
    // The food leaves the pan in the holder: the pan shows itself empty.
    engine::SkeletonGraphic& pan = *_parts.pan;
    pan.PlayAnimation(_config.idleEntry, true);
    pan.SetSkin("default");
    pan.SetSlotsToSetupPose();
    // The zones are swapped before the holder reappears, so the cooked food can be dropped only on
    // the plate.
    _parts.panZone->SetEnabled(false);
    _parts.plateZone->SetEnabled(true);
    if (_hooks.cookedSprite) {
        std::string cooked = _hooks.cookedSprite();
        if (!cooked.empty()) _parts.food->sprite = cooked;
    }
    _parts.holder->GetNode().SetActive(true);
}

void FryingPan::Stop() {
    // ClearGameEffect names no particular sound, so the flag limits it to the time when the frying
    // loop was started here and not yet ended. That also makes repeated calls harmless.
    if (!_sizzling) return;
    _sizzling = false;
    _soundService->ClearGameEffect();
}

}  // namespace MiniGames::General
