/*
 * Keeps an on/off state and mirrors it onto the active flag of the checkmark node. A click goes
 * through SetIsOn, which stores the state, updates the checkmark and only then fires the
 * listeners, so they find both up to date. Update retries the checkmark until it has been found
 * once.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Interaction.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Also stops a listener that sets the same state again from firing the list endlessly.
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    listeners_.Fire(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

bool Toggle::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode()); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) ShowCheckmark();
}

// The checkmark may be created after the component (templates add children last).
void Toggle::Update(float) {
    if (!shown_) ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark.empty()) return;
    if (Node* c = GetNode().Find(checkmark)) {
        c->SetActive(isOn_);
        shown_ = true;
    }
}

std::unique_ptr<Component> Toggle::Clone() const {
    auto t = std::make_unique<Toggle>();
    t->interactable = interactable;
    t->checkmark = checkmark;
    // Listeners and shown_ are not copied, so the clone looks up its own checkmark.
    t->isOn_ = isOn_;
    return t;
}

std::unique_ptr<Component> Toggle::FromJson(const nlohmann::json& j) {
    auto t = std::make_unique<Toggle>();
    t->isOn_ = j.value("isOn", false);
    t->checkmark = j.value("checkmark", std::string());
    t->interactable = j.value("interactable", true);
    return t;
}

}  // namespace engine
