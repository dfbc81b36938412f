/*
 * Moves one UI element by dragging: the begin-drag step records a home position, each followed
 * drag event shifts the node, and the release tweens it back to that record. *home_ links the
 * steps, so PickUp has to run before GoHome, or the tween heads for whatever position the pointer
 * held before. The handlers made by Wire capture this, so the Carry must outlive its subscription.
 */
#include "MiniGames/General/Gestures/Carry.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::General::Gestures {

namespace {

// The sway would overwrite a tilt or a carry every frame, so it stops while the element is held
// and starts again from its rest pose once the element is home and touchable.
void SetSway(engine::Node& node, bool on) {
    auto* animator = node.GetComponent<engine::Animator>();
    if (!animator) return;
    if (!on) animator->Stop();
    else if (!animator->defaultClip.empty()) animator->Play(animator->defaultClip);
}

}  // namespace

Carry::Carry(CarryConfig config) : config_(std::move(config)), home_(config_.home ? config_.home : &ownHome_) {
    if (!config_.element) throw std::invalid_argument("[Carry] no element to carry");
}

engine::Node& Carry::Node() const { return config_.element->GetNode(); }

void Carry::PickUp() {
    engine::Node& node = Node();
    if (!config_.keepsPointer) config_.element->raycastTarget = false;
    SetSway(node, false);
    node.SetAsLastSibling();
    *home_ = node.WorldPosition();
    if (config_.pickedUp) config_.pickedUp();
}

void Carry::Follow(const engine::PointerEventData& e) {
    // A delta of 30 at a scale of 2 moves the anchored position by 15. The scale must not be zero.
    float scale = config_.scaleFactor ? *config_.scaleFactor : engine::Canvas::Main().ScaleFactor();
    engine::Node& node = Node();
    node.anchoredPosition = node.anchoredPosition + e.delta / scale;
}

void Carry::GoHome(std::function<void()> arrived) {
    // The completion holds copies of these rather than this, so it does not itself read the Carry
    // when the tween ends.
    engine::Graphic* element = config_.element;
    auto staysInert = config_.staysInert;
    auto always = config_.arrived;
    engine::Tweens::Move(Node(), *home_, config_.returnSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([element, staysInert, always, arrived = std::move(arrived)] {
            // Asked at arrival, not at departure, so a state that changes during the flight still
            // counts. Both switches are set before the callbacks run, so a callback can override
            // them.
            bool touchable = !(staysInert && staysInert());
            element->raycastTarget = touchable;
            SetSway(element->GetNode(), touchable);
            if (always) always();
            if (arrived) arrived();
        });
}

void Carry::SetTouchable(bool touchable) {
    config_.element->raycastTarget = touchable;
    SetSway(Node(), touchable);
}

// No hook holds back the pick-up: it runs on each begin drag, even if follows then refuses the
// movement. When goesHome refuses the return, an element without keepsPointer stays untouchable
// until GoHome completes or SetTouchable turns it on.
engine::Subscription Carry::Wire(CarryHooks hooks) {
    auto h = std::make_shared<CarryHooks>(std::move(hooks));
    engine::Node& node = Node();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { PickUp(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this, h](const engine::PointerEventData& e) {
        if (!h->follows || h->follows()) Follow(e);
        if (h->moved) h->moved(e);
    });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this, h] {
        if (!h->goesHome || h->goesHome()) GoHome();
        if (h->released) h->released();
    });
    return engine::Subscription([set] { set->Clear(); });
}

}  // namespace MiniGames::General::Gestures
