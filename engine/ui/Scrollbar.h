#pragma once
// A scroll position 0..1 with a handle (child node named by `handle`) covering `size` of
// the track. A drag anywhere on the track moves the value with the finger: the handle
// travels as far as the finger does.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/SliderDirection.h"

namespace engine {

class Node;

class Scrollbar : public Component, public IPointerHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    std::string handle;  // path of the handle node below this one
    bool interactable = true;
    float value = 0;  // 0..1; write it through SetValue
    float size = 0.2f;  // part of the track the handle covers, 0..1

    void SetValue(float v);  // listeners hear only a change
    void SetValueWithoutNotify(float v);
    void SetSize(float s);
    int AddValueChangedListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveValueChangedListener(int id) { listeners_.Remove(id); }
    bool IsInteractable() const;
    void Layout();

    unsigned HandledKinds() const override { return Down | BeginDrag | Drag; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override { FollowFinger(e); }
    void OnDrag(const PointerEventData& e) override { FollowFinger(e); }
    void Update(float) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: value, size, direction, handle, interactable.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    void Set(float v, bool notify);
    Node* TrackNode() const;
    void FollowFinger(const PointerEventData& e);
    ListenerList<float> listeners_;
    float pressValue_ = 0;
    Vec2 pressLocal_;
    bool pressed_ = false;
    float laidOutValue_ = -1, laidOutSize_ = -1;
    unsigned long long laidOutVersion_ = 0;
};

}  // namespace engine
