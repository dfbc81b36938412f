/*
 * Lets a jug be dragged to the bowl and poured in one go or in two halves. Contact with the bowl
 * starts Pour, which arms a set of flags; named events from the jug's animation then pass through
 * OnEvent to the handlers whose flags are set, and these drive the bowl and end the pour. If the
 * finger is up at the "half" event the jug goes home half full, and the next contact pours the
 * rest. Once poured_ is true, pick-up, dragging and release do nothing.
 */
#include "MiniGames/General/Gestures/JugPour.h"

#include <stdexcept>

#include "Tools/Sounds/ISoundService.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

namespace MiniGames::General::Gestures {

using Tools::Sounds::GameSounds;

namespace {

// A poured jug stays inert at home, whatever else the step asks.
CarryConfig InertOncePoured(CarryConfig carry, const bool* poured) {
    // The flag is read through its address at each arrival, so the object that owns it must stay
    // where it was made. Once it is true, the step's own function is not asked.
    auto also = std::move(carry.staysInert);
    carry.staysInert = [poured, also] { return *poured || (also && also()); };
    return carry;
}

}  // namespace

JugPour::JugPour(JugPourConfig config)
    : config_(std::move(config)), carry_(InertOncePoured(config_.carry, &poured_)), busy_(config_.busy) {
    if (!config_.jug || !config_.bowl || !config_.point) throw std::invalid_argument("[JugPour] a jug, a bowl and a point");
}

engine::Subscription JugPour::Wire() {
    engine::Node& node = carry_.Node();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { PickUp(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) {
        if (!Busy() && !poured_) carry_.Follow(e);
    });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] { Release(); });
    *set += engine::OnPointerDownAsObservable(node).Subscribe([this] {
        fingerUp_ = false;
        Set(config_.fingerUp, false);
    });
    *set += engine::OnPointerUpAsObservable(node).Subscribe([this] {
        fingerUp_ = true;
        Set(config_.fingerUp, true);
    });
    *set += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this](const engine::Contact2D& c) {
        if (c.otherName != "Bowl" || poured_) return;
        Set(config_.over, true);
        Pour();
    });
    *set += engine::OnSkeletonEvent(*config_.jug, [this](const std::string& name) { OnEvent(name); });
    return engine::Subscription([set] { set->Clear(); });
}

void JugPour::PickUp() {
    if (poured_) return;
    Set(config_.poured, false);
    carry_.PickUp();
    if (config_.bowlEntryField) *config_.bowlEntryField = config_.bowlEntry;
}

void JugPour::Release() {
    // During a pour the release matters only through fingerUp_, which FullHalf reads.
    if (Busy() || poured_) return;
    carry_.GoHome();
    engine::Tweens::Rotate(carry_.Node(), {0, 0, 0}, 0.5f).SetEase(engine::Ease::Linear);
}

void JugPour::Pour() {
    // One pour at a time: touching the bowl again on the way to the pouring point starts none.
    if (fullHalf_ || fullEnd_) return;
    engine::SkeletonGraphic& jug = *config_.jug;
    // The rest of a half-poured jug arms halfStart_ and fullEnd_ but not fullHalf_, so the second
    // pour does not stop at the half again.
    if (halfPassed_) {
        if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Water, false, 1);
        halfStart_ = fullEnd_ = true;
        jug.PlayAnimation(config_.entries.restPour, false);
        engine::Tweens::MoveAnchored(jug.GetNode(), config_.point->anchoredPosition, 0.5f);
    } else {
        if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::WaterLong, false, 1);
        if (config_.pourStarted) config_.pourStarted();
        fullHalf_ = fullStart_ = fullEnd_ = true;
        engine::Tweens::MoveAnchored(jug.GetNode(), config_.point->anchoredPosition, 0.5f);
        jug.PlayAnimation(config_.entries.fullPour, false);
    }
    SetBusy(true);
}

void JugPour::OnEvent(const std::string& name) {
    // The flags are tested one after another, so one event can reach several handlers: "end" in a
    // full pour passes through FullHalf, FullStart and FullEnd.
    if (fullHalf_) FullHalf(name);
    if (fullStart_) FullStart(name);
    if (halfStart_) HalfStart(name);
    if (fullEnd_) FullEnd(name);
}

void JugPour::FullHalf(const std::string& name) {
    engine::SkeletonGraphic& bowl = *config_.bowl;
    bowl.SetTimeScale(1);
    halfPassed_ = name == "half";
    Set(config_.halfPassed, halfPassed_);
    // Only the finger's state at the "half" event counts: if it is lifted later, the pour runs on
    // to "end".
    if (!(halfPassed_ && fingerUp_)) return;
    if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Water, false, 0);
    // Freezes the bowl in the middle of its animation; HalfStart lets it go on from there when the
    // rest is poured.
    bowl.SetTimeScale(0);
    engine::PlayOnce(*config_.jug, config_.entries.stop, [this] {
        carry_.GoHome();
        config_.jug->PlayAnimation(config_.entries.halfFull, true);
        SetBusy(false);
        fullHalf_ = fullStart_ = fullEnd_ = false;
    });
}

void JugPour::FullStart(const std::string& name) {
    // bowlStarted_ keeps a repeated "start" from playing the bowl's entry from the beginning
    // again.
    if (name != "start" || bowlStarted_) return;
    config_.bowl->PlayAnimation(config_.bowlEntry, false);
    bowlStarted_ = true;
    Set(config_.bowlStarted, true);
}

void JugPour::HalfStart(const std::string& name) {
    if (name == "start") config_.bowl->SetTimeScale(1);
}

void JugPour::FullEnd(const std::string& name) {
    // Has to be true before GoHome is called below, because the arrival asks this flag whether the
    // jug stays inert.
    poured_ = name == "end";
    Set(config_.poured, poured_);
    if (!poured_) return;
    SetBusy(false);
    if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Water, false, 0);
    carry_.GoHome();
    if (config_.finished) config_.finished();
    fullHalf_ = fullStart_ = halfStart_ = fullEnd_ = false;
    bowlStarted_ = halfPassed_ = false;
    Set(config_.bowlStarted, false);
    Set(config_.halfPassed, false);
    // Puts the jug behind its siblings, after PickUp had brought it to the front.
    carry_.Node().SetAsFirstSibling();
}

}  // namespace MiniGames::General::Gestures
