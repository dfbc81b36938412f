/*
 * Turns a scroll position and a handle size into the handle's anchors, and a drag back into a
 * position. A press stores the value and the finger's place on the track; each drag computes the
 * new value from those two and passes it to SetValue. Update compares the fields with what was
 * last laid out, so it also picks up direct writes and changes of the node tree.
 */
#include "engine/ui/Scrollbar.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    Layout();
}

Node* Scrollbar::TrackNode() const {
    if (Node* track = ParentOf(handle)) return track;
    return &GetNode();
}

void Scrollbar::Layout() {
    if (!handle.empty())
        if (Node* h = GetNode().Find(handle)) {
            int axis = SliderAxis(direction);
            float s = Clamp01(size);
            // The start only ranges over the part the handle leaves free: value 0.5 with size 0.2
            // gives 0.5 * 0.8 = 0.4, a handle from 0.4 to 0.6.
            float start = Clamp01(value) * (1 - s);
            if (SliderReversed(direction)) start = 1 - start - s;
            Coordinate(h->anchorMin, axis) = start;
            Coordinate(h->anchorMax, axis) = start + s;
        }
    laidOutValue_ = value;
    laidOutSize_ = size;
    laidOutVersion_ = Node::StructureVersion();
}

void Scrollbar::Update(float) {
    if (value != laidOutValue_ || size != laidOutSize_ || laidOutVersion_ != Node::StructureVersion()) {
        value = Clamp01(value);
        size = Clamp01(size);
        Layout();
    }
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    // A press while not interactable leaves this false, so the drags that follow it are ignored
    // even if the control becomes interactable meanwhile.
    pressed_ = IsInteractable();
    if (!pressed_) return;
    pressValue_ = value;
    pressLocal_ = TrackNode()->WorldToLocalPoint(e.worldPosition);
}

void Scrollbar::FollowFinger(const PointerEventData& e) {
    if (!pressed_ || !IsInteractable()) return;
    Node* track = TrackNode();
    int axis = SliderAxis(direction);
    Rect r = track->LocalRect();
    // On a 200 wide track with size 0.2 the handle can travel 160, so a finger moved by 40 adds
    // 0.25. Size 1 leaves no travel and would divide by zero below.
    float travel = (axis == 0 ? r.w : r.h) * (1 - Clamp01(size));
    if (travel <= 0) return;
    float moved = CoordinateOf(track->WorldToLocalPoint(e.worldPosition) - pressLocal_, axis);
    if (SliderReversed(direction)) moved = -moved;
    SetValue(pressValue_ + moved / travel);
}

std::unique_ptr<Component> Scrollbar::Clone() const {
    auto s = std::make_unique<Scrollbar>();
    CopyTrackSettingsTo(*s);
    s->handle = handle;
    s->size = size;
    return s;
}

std::unique_ptr<Component> Scrollbar::FromJson(const nlohmann::json& j) {
    auto s = std::make_unique<Scrollbar>();
    s->value = Clamp01(j.value("value", 0.0f));
    s->size = Clamp01(j.value("size", 0.2f));
    s->handle = j.value("handle", std::string());
    s->interactable = j.value("interactable", true);
    s->direction = ReadDirection(j);
    return s;
}

}  // namespace engine
