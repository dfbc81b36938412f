/*
 * Carries out the view operations on the component's node; Show and Hide update node and flag
 * before calling their hooks, so a hook sees the new state.
 */
#include "Tessel/Abstracts/UiView.h"

#include <algorithm>

namespace Tessel {

void UiView::Show() {
    GetNode().SetActive(true);
    isShow_ = true;
    OnShow();
}

void UiView::Hide() {
    GetNode().SetActive(false);
    isShow_ = false;
    OnHide();
}

std::vector<IUiElement*> UiView::GetUiElements() const {
    std::vector<IUiElement*> out;
    GetNode().GetComponentsInChildren<IUiElement>(out, false);
    return out;
}

void UiView::SetOrder(int index) {
    engine::Node* parent = GetNode().Parent();
    if (!parent) return;
    // With four children, order 0 gives index 3 and order 1 gives 2; order 5 would give -2 and is
    // held at 0.
    GetNode().SetSiblingIndex(std::max(0, int(parent->ChildCount()) - 1 - index));
}

void UiView::SetParent(engine::Node* parent) { GetNode().SetParent(parent, false); }

void UiView::Destroy() { GetNode().Destroy(); }

}  // namespace Tessel
