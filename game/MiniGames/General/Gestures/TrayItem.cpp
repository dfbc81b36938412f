/*
 * Hands out copies of a tray item's pictures. Pointer down makes a copy as a child of the wrapper,
 * dragging carries both, and the end of the drag asks `dropped` whether the copy stays before the
 * wrapper returns to its tray parent. At most one copy is tracked at a time, through copy_, and
 * resetting that reference is what spares a kept copy from being destroyed.
 */
#include "MiniGames/General/Gestures/TrayItem.h"

#include <stdexcept>

#include "engine/platform/Random.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::General::Gestures {

TrayItem::TrayItem(TrayItemConfig config)
    : config_(std::move(config)),
      carry_({.element = config_.wrapper}),
      zone_(carry_.Node(), config_.zones),
      prevSlot_(carry_.Node().Parent()) {
    if (config_.pictures.empty()) throw std::invalid_argument("[TrayItem] " + carry_.Node().Name() + " has no pictures");
}

std::vector<engine::Node*> TrayItem::Pictures(engine::Node& item, const std::string& prefix) {
    std::vector<engine::Node*> out;
    // Counting stops at the first gap: with children 0, 1 and 3, only the first two are returned.
    for (int i = 0;; ++i) {
        engine::Node* picture = item.FindChild(prefix + std::to_string(i));
        if (!picture) break;
        out.push_back(picture);
    }
    if (out.empty()) throw std::runtime_error("[TrayItem] " + item.Name() + " has no " + prefix + "0");
    return out;
}

engine::Subscription TrayItem::Wire() {
    engine::Node& node = Node();
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnPointerDownAsObservable(node).Subscribe([this] { MakeCopy(); });
    *set += engine::OnBeginDragAsObservable(node).Subscribe([this] { PickUp(); });
    *set += engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { carry_.Follow(e); });
    // Up comes before end drag: a copy over a zone is still there when it is dropped.
    *set += engine::OnPointerUpAsObservable(node).Subscribe([this] {
        if (!IsOver()) DropCopy();
    });
    *set += engine::OnEndDragAsObservable(node).Subscribe([this] { Release(); });
    *set += zone_.Wire({});
    return engine::Subscription([set] { set->Clear(); });
}

void TrayItem::MakeCopy() {
    DropCopy();  // one that was never let go (a touch cut short)
    engine::Node& wrapper = Node();
    engine::Node* picture = config_.pictures[size_t(engine::Random::Range(0, int(config_.pictures.size())))];
    engine::NodePtr copy = picture->Clone();
    copy->SetName(picture->Name() + config_.copySuffix);
    wrapper.AddChild(copy);
    copy->SetActive(true);
    copy->localScale = {1, 1, 1};
    copy->SetWorldPosition(wrapper.WorldPosition());
    // The reference is weak, so a copy that no longer exists simply leaves DropCopy nothing to
    // destroy.
    copy_ = copy;
    if (config_.made) config_.made(*copy);
}

void TrayItem::DropCopy() {
    if (auto copy = copy_.lock()) copy->Destroy();
    copy_.reset();
}

void TrayItem::PickUp() {
    carry_.PickUp();
    if (config_.dragSlot) Node().SetParent(config_.dragSlot, true);
}

void TrayItem::Release() {
    if (IsOver() && config_.dropped) {
        // The copy is still the wrapper's child here, so `dropped` has to give a kept one another
        // parent, or it would travel back to the tray with the wrapper. The pointer it receives is
        // null if the copy is already gone.
        engine::NodePtr copy = copy_.lock();
        // A kept copy belongs to where it fell now; the next touch makes a new one.
        if (config_.dropped(copy)) copy_.reset();
    }
    // Does nothing for a kept copy, whose reference was reset above; a refused one, or one let go
    // outside the zones, is destroyed.
    DropCopy();
    engine::Node& wrapper = Node();
    wrapper.SetWorldPosition(carry_.Home());
    if (prevSlot_) wrapper.SetParent(prevSlot_, true);
    carry_.SetTouchable(true);
}

}  // namespace MiniGames::General::Gestures
