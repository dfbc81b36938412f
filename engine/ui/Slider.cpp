#include "engine/ui/Slider.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Interaction.h"

namespace engine {
namespace {
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    if (v == value) {
        Layout();
        return;
    }
    value = v;
    Layout();
    if (notify) listeners_.Fire(value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

bool Slider::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode()); }

Node* Slider::TrackNode() const {
    Node& self = GetNode();
    if (!handle.empty())
        if (Node* h = self.Find(handle); h && h->Parent()) return h->Parent();
    if (!fill.empty())
        if (Node* f = self.Find(fill); f && f->Parent()) return f->Parent();
    return &self;
}

void Slider::Layout() {
    Node& self = GetNode();
    int axis = SliderAxis(direction);
    bool rev = SliderReversed(direction);
    float n = NormalizedValue();
    if (!fill.empty())
        if (Node* f = self.Find(fill)) {
            Axis(f->anchorMin, axis) = rev ? 1 - n : 0;
            Axis(f->anchorMax, axis) = rev ? 1 : n;
        }
    if (!handle.empty())
        if (Node* h = self.Find(handle)) {
            Axis(h->anchorMin, axis) = rev ? 1 - n : n;
            Axis(h->anchorMax, axis) = rev ? 1 - n : n;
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
    offset_ = 0;
    if (!handle.empty())
        if (Node* h = GetNode().Find(handle); h && h->IsActiveInHierarchy() && h->ContainsWorldPoint(e.worldPosition)) {
            Node* track = TrackNode();
            Vec2 local = track->WorldToLocalPoint(e.worldPosition);
            Vec2 centre = track->WorldToLocalPoint(h->LocalToWorld().Apply(h->LocalRect().Center()));
            offset_ = AxisOf(local - centre, SliderAxis(direction));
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
    float n = (AxisOf(local, axis) - offset_ - (axis == 0 ? r.x : r.y)) / length;
    if (SliderReversed(direction)) n = 1 - n;
    SetNormalizedValue(n);
}

std::unique_ptr<Component> Slider::Clone() const {
    auto s = std::make_unique<Slider>();
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->wholeNumbers = wholeNumbers;
    s->interactable = interactable;
    s->direction = direction;
    s->fill = fill;
    s->handle = handle;
    s->value = value;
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
    std::string dir = j.value("direction", std::string("LeftToRight"));
    if (!ParseSliderDirection(dir, s->direction)) throw std::runtime_error("unknown direction \"" + dir + "\"");
    s->value = s->Constrain(j.value("value", s->minValue));
    return s;
}

}  // namespace engine
