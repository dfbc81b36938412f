/*
 * Runs a spoon through scooping and pouring from trigger contacts, with Carry doing the dragging.
 * The view's flags hold the state: empty lets a scoop start, busy blocks following and the return
 * home, and pouredField keeps a spent spoon from pouring again. This class clears empty and sets
 * pouredField but never the reverse, so another spoonful needs the callbacks or the view to reset
 * them. The handlers and completions use this, so the object must outlive them.
 */
#include "MiniGames/General/Gestures/FlourSpoon.h"

#include <memory>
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

// carry_ is built before the checks below, so a null carry.element throws from Carry first.
FlourSpoon::FlourSpoon(FlourSpoonConfig config) : config_(std::move(config)), carry_(config_.carry) {
    if (!config_.spoon || !config_.point || !config_.busy || !config_.over || !config_.empty || !config_.pouredField ||
        !config_.fingerDown || !config_.firstScoop || !config_.stage)
        throw std::invalid_argument("[FlourSpoon] a spoon, a point and the view's fields");
}

engine::Subscription FlourSpoon::Wire() {
    engine::Node& node = carry_.Node();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += carry_.Wire({.follows = [this] { return !*config_.busy && (!config_.follows || config_.follows()); },
                         .goesHome = [this] { return !*config_.busy; }});
    *set += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this](const engine::Contact2D& c) {
        if (*config_.empty && c.otherName == "Flour") Scoop();
        if (c.otherName == "Bowl" && !*config_.pouredField) EnterBowl();
    });
    *set += engine::OnTrigger(node, engine::TriggerPhase::Exit, [this](const engine::Contact2D& c) {
        if (c.otherName == "Bowl") LeaveBowl();
    });
    *set += engine::OnPointerDownAsObservable(node).Subscribe([this] { *config_.fingerDown = true; });
    *set += engine::OnPointerUpAsObservable(node).Subscribe([this] { *config_.fingerDown = false; });
    return engine::Subscription([set] { set->Clear(); });
}

void FlourSpoon::Scoop() {
    *config_.busy = true;
    if (config_.touchedFlour) config_.touchedFlour();
    engine::SkeletonGraphic* spoon = config_.spoon;
    engine::Tweens::MoveAnchored(spoon->GetNode(), config_.point->anchoredPosition, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, spoon] {
            spoon->raycastTarget = false;
            if (config_.sounds) config_.sounds->GameEffectPlay(GameSounds::Spoon, false, 1);
            engine::PlayOnce(*spoon, config_.entries.scoop, [this, spoon] {
                spoon->PlayAnimation(config_.entries.full, true);
                *config_.empty = false;
                // The callback already sees empty as false, but busy stays true until it returns.
                if (config_.scooped) config_.scooped();
                *config_.busy = false;
                // A release during the scoop was refused by goesHome because busy was true, so the
                // return is made up for here.
                if (!*config_.fingerDown) carry_.GoHome();
                if (!*config_.firstScoop) {
                    *config_.firstScoop = true;
                    *config_.stage += 1;
                    spoon->raycastTarget = true;
                }
            });
        });
}

void FlourSpoon::EnterBowl() {
    *config_.over = true;
    // An empty spoon only records that it is over the bowl. busy is not set for the pour, so the
    // spoon can still be dragged or sent home while it runs.
    if (*config_.empty) return;
    if (config_.enteredFull) config_.enteredFull();
    engine::SkeletonGraphic* spoon = config_.spoon;
    engine::PlayOnce(*spoon, config_.entries.pour, [this, spoon] {
        *config_.pouredField = true;
        spoon->PlayAnimation(config_.entries.emptied, true);
        if (config_.poured) config_.poured();
    });
}

void FlourSpoon::LeaveBowl() {
    *config_.over = false;
    // An empty spoon that only passed over the bowl stays empty.
    if (*config_.empty && !*config_.pouredField) return;
    if (!*config_.pouredField) {
        // Taken out before its pour was over: it keeps its flour.
        config_.spoon->PlayAnimation(config_.entries.full, true);
        return;
    }
    // Reached only with pouredField true, even if poured has set empty back to true: the first
    // test checks both flags so that such a spoon still gets here.
    if (config_.leftAfterPour) config_.leftAfterPour();
}

}  // namespace MiniGames::General::Gestures
