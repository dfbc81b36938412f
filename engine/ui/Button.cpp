/*
 * Turns pointer events into a held and inside state that drives the press feedback, and turns a
 * click into calls of the registered listeners. Each event handler updates its flags first and
 * then lets UpdateFeedback compare the wanted look with the current one.
 */
#include "engine/ui/Button.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Interaction.h"

namespace engine {

std::unique_ptr<Component> Button::FromJson(const nlohmann::json& j) {
    auto b = std::make_unique<Button>();
    b->interactable = j.value("interactable", true);
    return b;
}

Button::~Button() { *alive_ = false; }

int Button::AddClickListener(std::function<void()> listener) {
    int id = nextId_++;
    listeners_[id] = std::move(listener);
    return id;
}

void Button::RemoveClickListener(int id) { listeners_.erase(id); }

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode()); }

void Button::Press() {
    if (!IsInteractable()) return;
    // The ids are copied because a listener may add or remove listeners while the loop runs. One
    // added now waits for the next press.
    std::vector<int> ids;
    for (auto& [id, l] : listeners_) ids.push_back(id);
    // This copy of the pointer keeps the flag readable after the destructor has set it to false.
    std::shared_ptr<bool> alive = alive_;
    for (int id : ids) {
        if (!*alive) return;  // a listener removed the button
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        // Called through a copy, so a listener that removes itself does not destroy the function
        // being run.
        auto fn = it->second;
        if (fn) fn();
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    held_ = true;
    inside_ = true;
    UpdateFeedback();
}

void Button::OnPointerUp(const PointerEventData&) {
    held_ = false;
    UpdateFeedback();
}

void Button::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
    UpdateFeedback();
}

void Button::OnPointerExit(const PointerEventData&) {
    inside_ = false;
    UpdateFeedback();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) return;
    held_ = inside_ = false;
    UpdateFeedback();
}

void Button::UpdateFeedback() {
    bool want = held_ && inside_ && IsInteractable();
    // Without this check a second event during a press would store the shrunk scale as the rest
    // scale, and 0.95 would become 0.9025.
    if (want == shrunk_) return;
    Node& n = GetNode();
    if (want) {
        restScale_ = n.localScale;
        n.localScale = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
    } else {
        n.localScale = restScale_;
    }
    shrunk_ = want;
}

std::unique_ptr<Component> Button::Clone() const {
    auto b = std::make_unique<Button>();
    b->interactable = interactable;
    return b;
}

}  // namespace engine
