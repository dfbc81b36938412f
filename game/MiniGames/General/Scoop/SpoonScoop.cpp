/*
 * Drives a dragged spoon that alternates between scooping from a source and dropping on a target.
 * Contacts record the touched name in shared state, and either the contact itself or the release
 * starts Scoop or Drop. Those mark the spoon busy and hand over to the game's hook, whose callback
 * flips `loaded` and frees the spoon.
 */
#include "MiniGames/General/Scoop/SpoonScoop.h"

#include <stdexcept>

#include "engine/ui/Graphic.h"

namespace MiniGames::General::Scoop {

namespace {
Gestures::CarryConfig CarryOf(const SpoonScoopConfig& config, engine::Vec2* home,
                              std::function<void()> pickedUp) {
    Gestures::CarryConfig carry;
    carry.element = config.spoon;
    carry.home = home;
    carry.scaleFactor = config.scaleFactor;
    carry.returnSeconds = config.returnSeconds;
    carry.pickedUp = std::move(pickedUp);
    return carry;
}
}  // namespace

// CarryOf reads config_, so config_ must be declared before carry_. The carry also keeps `this`
// and the address of home_, so the object has to stay in place.
SpoonScoop::SpoonScoop(SpoonScoopConfig config)
    : config_(std::move(config)), carry_(CarryOf(config_, &home_, [this] {
          if (config_.home) home_ = config_.home();
          if (hooks_->pickedUp) hooks_->pickedUp();
      })) {
    if (config_.sources.empty() || config_.targets.empty())
        throw std::invalid_argument("[SpoonScoop] a spoon needs sources and targets");
}

engine::Subscription SpoonScoop::Wire(SpoonScoopHooks hooks) {
    *hooks_ = std::move(hooks);
    auto set = std::make_shared<engine::SubscriptionSet>();
    auto state = state_;
    Gestures::CarryHooks carry;
    carry.follows = [state] { return !state->busy; };
    carry.goesHome = [] { return false; };
    carry.released = [this, state] {
        if (state->busy) return;
        // A loaded spoon released away from a target goes home still loaded, even when it is over
        // a source.
        if (state->loaded && !state->target.empty()) Drop();
        else if (!state->loaded && !state->source.empty()) Scoop();
        else GoHome([this] {
            if (hooks_->wentHome) hooks_->wentHome();
        });
    };
    *set += carry_.Wire(std::move(carry));
    engine::Node& node = carry_.Node();
    auto sources = std::make_shared<Gestures::DropZone>(node, config_.sources);
    *set += sources->Wire(
        [this, state](const engine::Contact2D& c) {
            if (state->loaded || state->busy) return;
            state->source = c.otherName;
            if (config_.onContact) Scoop();
        },
        [state] { state->source.clear(); });
    auto targets = std::make_shared<Gestures::DropZone>(node, config_.targets);
    *set += targets->Wire(
        [this, state](const engine::Contact2D& c) {
            if (!state->loaded || state->busy) return;
            state->target = c.otherName;
            if (config_.onContact) Drop();
        },
        [state] { state->target.clear(); });
    // Capturing the zones keeps them alive as long as the subscription.
    return engine::Subscription([set, sources, targets] { set->Clear(); });
}

void SpoonScoop::GoHome(std::function<void()> arrived) { carry_.GoHome(std::move(arrived)); }

void SpoonScoop::Scoop() {
    auto state = state_;
    state->busy = true;
    // Copied because leaving the zone clears the shared name, even while the hook is working.
    std::string source = state->source;
    if (!hooks_->scoop) throw std::logic_error("[SpoonScoop] no scoop hook");
    // The spoon stays busy and does not follow the pointer until the hook calls back, so a hook
    // must do so on every path.
    hooks_->scoop(source, [state] {
        state->loaded = true;
        state->busy = false;
        state->source.clear();
    });
}

void SpoonScoop::Drop() {
    auto state = state_;
    state->busy = true;
    std::string target = state->target;
    if (!hooks_->drop) throw std::logic_error("[SpoonScoop] no drop hook");
    // Clearing the target means the next drop needs a fresh contact.
    hooks_->drop(target, [state] {
        state->loaded = false;
        state->busy = false;
        state->target.clear();
    });
}

}  // namespace MiniGames::General::Scoop
