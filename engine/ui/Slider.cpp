/*
 * Maps a value between two limits to a fraction for the anchors of the fill and the handle, and a
 * finger position on the track back to a value. A press first finds how far the finger is from the
 * handle's centre, then runs the same FollowFinger as a drag, which subtracts that offset. The
 * result goes through SetNormalizedValue to SetValue, so it is constrained and laid out like a
 * value set from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The limits may be given in descending order, but std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Descending limits work: with min 10 and max 0, value 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

Node* Slider::TrackNode() const {
    // The finger is measured in the rect of the handle's parent, or the fill's parent when no
    // handle is found, and in this node's own rect as the last resort.
    if (Node* track = ParentOf(handle)) return track;
    if (Node* track = ParentOf(fill)) return track;
    return &GetNode();
}

void Slider::Layout() {
    Node& self = GetNode();
    int axis = SliderAxis(direction);
    bool rev = SliderReversed(direction);
    float n = NormalizedValue();
    if (!fill.empty())
        if (Node* f = self.Find(fill)) {
            // Reversed, the fill grows from the far end: n = 0.25 covers 0.75 to 1.
            Coordinate(f->anchorMin, axis) = rev ? 1 - n : 0;
            Coordinate(f->anchorMax, axis) = rev ? 1 : n;
        }
    if (!handle.empty())
        if (Node* h = self.Find(handle)) {
            Coordinate(h->anchorMin, axis) = rev ? 1 - n : n;
            Coordinate(h->anchorMax, axis) = rev ? 1 - n : n;
        }
    laidOutValue_ = value;
    laidOutVersion_ = Node::StructureVersion();
}

void Slider::Update(float) {
    if (value != laidOutValue_ || laidOutVersion_ != Node::StructureVersion()) {
        value = Constrain(value);
        Layout();
    }
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    // Cleared on each press, so a press beside the handle brings its centre to the finger.
    offset_ = 0;
    if (!handle.empty())
        if (Node* h = GetNode().Find(handle); h && h->IsActiveInHierarchy() && h->ContainsWorldPoint(e.worldPosition)) {
            Node* track = TrackNode();
            Vec2 local = track->WorldToLocalPoint(e.worldPosition);
            Vec2 centre = track->WorldToLocalPoint(h->LocalToWorld().Apply(h->LocalRect().Center()));
            // With the centre at 50 and the finger at 56 this is 6; FollowFinger subtracts it and
            // lands on 50 again, so grabbing the handle does not make the value jump.
            offset_ = CoordinateOf(local - centre, SliderAxis(direction));
        }
    FollowFinger(e);
}

void Slider::FollowFinger(const PointerEventData& e) {
    if (!IsInteractable()) return;
    Node* track = TrackNode();
    Rect r = track->LocalRect();
    int axis = SliderAxis(direction);
    float length = axis == 0 ? r.w : r.h;
    if (length <= 0) return;
    Vec2 local = track->WorldToLocalPoint(e.worldPosition);
    // The rect's origin need not be 0: with x = -100, width 200 and no offset, a finger at 50
    // gives 150 / 200 = 0.75.
    float n = (CoordinateOf(local, axis) - offset_ - (axis == 0 ? r.x : r.y)) / length;
    if (SliderReversed(direction)) n = 1 - n;
    SetNormalizedValue(n);
}

std::unique_ptr<Component> Slider::Clone() const {
    auto s = std::make_unique<Slider>();
    CopyTrackSettingsTo(*s);
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->wholeNumbers = wholeNumbers;
    s->fill = fill;
    s->handle = handle;
    return s;
}

std::unique_ptr<Component> Slider::FromJson(const nlohmann::json& j) {
    auto s = std::make_unique<Slider>();
    s->minValue = j.value("min", 0.0f);
    s->maxValue = j.value("max", 1.0f);
    s->wholeNumbers = j.value("wholeNumbers", false);
    s->interactable = j.value("interactable", true);
    s->fill = j.value("fill", std::string());
    s->handle = j.value("handle", std::string());
    s->direction = ReadDirection(j);
    // Read last, because Constrain uses the limits and wholeNumbers set above.
    s->value = s->Constrain(j.value("value", s->minValue));
    return s;
}

}  // namespace engine
