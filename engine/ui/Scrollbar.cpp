#include "engine/ui/Scrollbar.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Interaction.h"

namespace engine {
namespace {
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::Set(float v, bool notify) {
    v = Clamp01(v);
    if (v == value) {
        Layout();
        return;
    }
    value = v;
    Layout();
    if (notify) listeners_.Fire(value);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    Layout();
}

bool Scrollbar::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode()); }

Node* Scrollbar::TrackNode() const {
    if (!handle.empty())
        if (Node* h = GetNode().Find(handle); h && h->Parent()) return h->Parent();
    return &GetNode();
}

void Scrollbar::Layout() {
    if (!handle.empty())
        if (Node* h = GetNode().Find(handle)) {
            int axis = SliderAxis(direction);
            float s = Clamp01(size);
            float start = Clamp01(value) * (1 - s);
            if (SliderReversed(direction)) start = 1 - start - s;
            Axis(h->anchorMin, axis) = start;
            Axis(h->anchorMax, axis) = start + s;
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
    float travel = (axis == 0 ? r.w : r.h) * (1 - Clamp01(size));
    if (travel <= 0) return;
    float moved = AxisOf(track->WorldToLocalPoint(e.worldPosition) - pressLocal_, axis);
    if (SliderReversed(direction)) moved = -moved;
    SetValue(pressValue_ + moved / travel);
}

std::unique_ptr<Component> Scrollbar::Clone() const {
    auto s = std::make_unique<Scrollbar>();
    s->direction = direction;
    s->handle = handle;
    s->interactable = interactable;
    s->value = value;
    s->size = size;
    return s;
}

std::unique_ptr<Component> Scrollbar::FromJson(const nlohmann::json& j) {
    auto s = std::make_unique<Scrollbar>();
    s->value = Clamp01(j.value("value", 0.0f));
    s->size = Clamp01(j.value("size", 0.2f));
    s->handle = j.value("handle", std::string());
    s->interactable = j.value("interactable", true);
    std::string dir = j.value("direction", std::string("LeftToRight"));
    if (!ParseSliderDirection(dir, s->direction)) throw std::runtime_error("unknown direction \"" + dir + "\"");
    return s;
}

}  // namespace engine
