/*
 * Turns drags on a carried shaker into progress. Every drag event moves the shaker, and while it
 * is over a zone the meter sorts the finger's movements into strokes; the counting ones add to a
 * total until the needed amount ends the work. Each flag and the total are reached through a
 * pointer that leads to the view's field or, failing that, to the shaker's own copy, so a view can
 * read or change them between events. Wire connects the handlers, which capture this, so the
 * shaker must outlive the subscription it returns.
 */
#include "MiniGames/General/Gestures/Shaker.h"

#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

namespace MiniGames::General::Gestures {

using Tools::Sounds::GameSounds;

namespace {
template <class T>
T* Or(T* field, T& own) {
    return field ? field : &own;
}
}  // namespace

// Members initialise in declaration order: config_ comes first because the rest read it, and
// carry_ precedes zone_, which needs its node. The state pointers may aim into own_, so a copied
// or moved shaker would still write to the old object's fields.
Shaker::Shaker(ShakerConfig config)
    : config_(std::move(config)),
      carry_(config_.carry),
      meter_(config_.strokes),
      zone_(carry_.Node(), config_.zones),
      over_(Or(config_.over, own_.over)),
      soundLatch_(Or(config_.soundLatch, own_.soundLatch)),
      prepared_(Or(config_.prepared, own_.prepared)),
      done_(Or(config_.done, own_.done)),
      finishedLatch_(Or(config_.finishedLatch, own_.finishedLatch)),
      progress_(Or(config_.progress, own_.progress)) {}

engine::Subscription Shaker::Wire() {
    engine::Node& node = carry_.Node();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { PickUp(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { Drag(e); });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] { Release(); });
    *set += zone_.Wire([this](const engine::Contact2D&) { Entered(); }, [this] { Left(); });
    return engine::Subscription([set] { set->Clear(); });
}

void Shaker::PickUp() {
    if (config_.canPickUp && !config_.canPickUp()) return;
    if (config_.grains) config_.grains->GetNode().SetActive(true);
    carry_.PickUp();
    if (config_.grains && config_.tilts)
        engine::Tweens::Rotate(carry_.Node(), {0, 0, config_.tilt}, config_.tiltSeconds).SetEase(engine::Ease::Linear);
}

void Shaker::Release() {
    // A shaker with grains returns here, so its skeleton, if it also has one, is not sent to the
    // idle entry.
    if (config_.grains) {
        config_.grains->Stop();
        config_.grains->GetNode().SetActive(false);
        carry_.GoHome();
        engine::Tweens::Rotate(carry_.Node(), {0, 0, 0}, 0.3f).SetEase(engine::Ease::Linear);
        return;
    }
    carry_.GoHome();
    if (config_.skeleton && config_.releaseIdles) config_.skeleton->PlayAnimation(config_.entries.idle, true);
}

void Shaker::Entered() {
    *over_ = true;
    if (config_.skeleton) engine::PlayThenLoop(*config_.skeleton, config_.entries.arrive, config_.entries.over);
}

void Shaker::Left() {
    if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Sugar, false, 0);
    *over_ = false;
    if (config_.skeleton) config_.skeleton->PlayAnimation(config_.entries.idle, true);
}

void Shaker::Drag(const engine::PointerEventData& e) {
    if (*done_) return;
    // The bowl's entry is started once and frozen at time scale 0; the first counted stroke
    // releases it in Stroked.
    if (config_.bowl && config_.bowlEntry >= 0 && !*prepared_) {
        config_.bowl->PlayAnimation(config_.bowlEntry, false);
        config_.bowl->SetTimeScale(0);
    }
    *prepared_ = true;
    carry_.Follow(e);
    if (!*over_) return;
    for (Stroke stroke : meter_.Measure(e)) {
        // Counts, Counts, Back, Counts sounds twice when nothing else touches the latch: the
        // second stroke finds it set, and the upward one clears it.
        if (stroke == Stroke::Back) *soundLatch_ = false;
        if (stroke != Stroke::Counts) continue;
        Stroked();
        if (*progress_ >= config_.needed) {
            if (!*finishedLatch_) Finish();
            break;
        }
    }
}

// Progress depends on frame time, not stroke length: at rate 10 and 60 fps a stroke adds about
// 0.167, so a need of 2 takes about twelve.
void Shaker::Stroked() {
    if (!*soundLatch_) {
        if (config_.sounds) config_.sounds->GameEffectPlay(config_.sound, false, 1);
        *soundLatch_ = true;
    }
    *progress_ += config_.rate * engine::Time::deltaTime;
    if (config_.bowl && config_.bowlEntry >= 0) config_.bowl->SetTimeScale(1);
    if (config_.shook) config_.shook(*progress_);
    if (config_.grains) config_.grains->Play();
    if (engine::SkeletonGraphic* s = config_.skeleton) {
        if (!config_.shakeEndMutes) {
            engine::PlayThenLoop(*s, config_.entries.shake, config_.entries.over);
        } else {
            bool* latch = soundLatch_;
            int over = config_.entries.over;
            // The completion holds raw pointers, so the skeleton and the latch's owner must still
            // exist when the entry ends. Setting the latch there undoes a Back stroke made during
            // the shake.
            engine::PlayOnce(*s, config_.entries.shake, [latch, s, over] {
                *latch = true;
                s->PlayAnimation(over, true);
            });
        }
    }
}

// The latch is set before the callback and done_ after everything else, so `finished` still sees
// *done as false unless the view has set it.
void Shaker::Finish() {
    *finishedLatch_ = true;
    if (config_.finished) config_.finished();
    if (config_.grains) {
        config_.grains->Stop();
        config_.grains->GetNode().SetActive(false);
    }
    if (config_.skeleton) config_.skeleton->PlayAnimation(config_.entries.idle, true);
    carry_.GoHome();
    *done_ = true;
}

}  // namespace MiniGames::General::Gestures
