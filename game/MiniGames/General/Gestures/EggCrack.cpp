/*
 * Turns an egg's contact with the bowl into a chain of animations: glide and crack, then shell
 * fade and first bowl entry, then second bowl entry and bookkeeping. Each stage starts from the
 * completion of the one before, and the view's flags and counters, reached through pointers, carry
 * the state between them. Those fields and this object must outlive both the subscription and any
 * running animation, since the callbacks use them.
 */
#include "MiniGames/General/Gestures/EggCrack.h"

#include <stdexcept>
#include <string>

#include "Tools/Sounds/ISoundService.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

namespace MiniGames::General::Gestures {

using Tools::Sounds::GameSounds;

EggCrack::EggCrack(EggCrackConfig config) : config_(std::move(config)) {
    if (config_.eggs.empty() || !config_.point || !config_.bowl || !config_.over || !config_.busy ||
        !config_.cracking || !config_.startEntry || !config_.endEntry || !config_.count)
        throw std::invalid_argument("[EggCrack] eggs, a point, a bowl and the view's fields");
    // Each egg gets its own copy of the settings, so a home given there is shared by all eggs.
    // carries_ keeps the order of eggs, which lets Wire pair them by index; a null egg throws in
    // Carry's constructor.
    for (engine::SkeletonGraphic* egg : config_.eggs) {
        CarryConfig carry = config_.carry;
        carry.element = egg;
        carries_.push_back(std::make_unique<Carry>(carry));
    }
}

engine::Subscription EggCrack::Wire() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    for (size_t i = 0; i < carries_.size(); ++i) {
        Carry* carry = carries_[i].get();
        engine::SkeletonGraphic* egg = config_.eggs[i];
        *set += carry->Wire({.follows = [this] { return !*config_.cracking; },
                             .goesHome = [this] { return !*config_.busy && !*config_.cracking; }});
        *set += engine::OnTrigger(egg->GetNode(), engine::TriggerPhase::Enter, [this, egg](const engine::Contact2D& c) {
            if (c.otherName != "Bowl") return;
            *config_.over = true;
            Crack(*egg, *config_.startEntry, *config_.endEntry);
        });
    }
    return engine::Subscription([set] { set->Clear(); });
}

// Switches only the pointer, for all eggs at once; unlike Carry::SetTouchable it leaves the sway
// alone.
void EggCrack::SetTouchable(bool touchable) {
    for (engine::SkeletonGraphic* egg : config_.eggs) egg->raycastTarget = touchable;
}

void EggCrack::Crack(engine::SkeletonGraphic& egg, int startEntry, int endEntry) {
    *config_.cracking = true;
    if (!*config_.over) return;
    SetTouchable(false);
    egg.SetTimeScale(1.5f);
    engine::Tweens::MoveAnchored(egg.GetNode(), config_.point->anchoredPosition, 0.5f);
    if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Eggs, false, 1);
    engine::SkeletonGraphic* shell = &egg;
    engine::PlayOnce(egg, config_.crackEntry, [this, shell, startEntry, endEntry] {
        engine::Node* node = &shell->GetNode();
        engine::Tweens::Fade(*shell, 0, config_.fadeSeconds).OnComplete([node] { node->SetActive(false); });
        *config_.busy = true;
        engine::SkeletonGraphic& bowl = *config_.bowl;
        bowl.SetTimeScale(3);
        engine::PlayOnce(bowl, startEntry, [this, shell, endEntry] {
            engine::SkeletonGraphic& bowl = *config_.bowl;
            shell->SetTimeScale(1);
            bowl.SetTimeScale(1);
            bowl.PlayAnimation(endEntry, false);
            *config_.startEntry += 2;
            *config_.endEntry += 2;
            *config_.count += 1;
            SetTouchable(true);
            // cracked runs while cracking and busy are still true; both are cleared before
            // finished runs.
            if (config_.cracked) config_.cracked(*config_.count);
            *config_.cracking = false;
            *config_.busy = false;
            // endEntry has already moved on by 2: starting from 7/8 with a lastEntry of 14, it
            // becomes 10, 12, then 14, so finished runs after the third egg.
            if (*config_.endEntry >= config_.lastEntry && config_.finished) config_.finished();
        });
    });
}

}  // namespace MiniGames::General::Gestures
