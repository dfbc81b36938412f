/*
 * Runs a value change for sliders and scrollbars: the subclass's Constrain limits the value, its
 * Layout places the nodes, and the listeners fire last, when both are done.
 */
#include "engine/ui/TrackControl.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Interaction.h"

namespace engine {

void TrackControl::Set(float v, bool notify) {
    v = Constrain(v);
    if (v == value) {
        // An equal value is still laid out, since it may have been written directly and not shown
        // yet.
        Layout();
        return;
    }
    value = v;
    Layout();
    if (notify) listeners_.Fire(value);
}

void TrackControl::SetValue(float v) { Set(v, true); }
void TrackControl::SetValueWithoutNotify(float v) { Set(v, false); }

bool TrackControl::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode());
}

Node* TrackControl::ParentOf(const std::string& path) const {
    if (path.empty()) return nullptr;
    Node* n = GetNode().Find(path);
    return n ? n->Parent() : nullptr;
}

void TrackControl::CopyTrackSettingsTo(TrackControl& copy) const {
    copy.direction = direction;
    copy.interactable = interactable;
    // Assigned directly, because a fresh copy may not have its range yet: Slider::Clone copies the
    // limits after this call.
    copy.value = value;
}

SliderDirection TrackControl::ReadDirection(const nlohmann::json& j) {
    std::string dir = j.value("direction", std::string("LeftToRight"));
    SliderDirection d = SliderDirection::LeftToRight;
    if (!ParseSliderDirection(dir, d)) throw std::runtime_error("unknown direction \"" + dir + "\"");
    return d;
}

}  // namespace engine
