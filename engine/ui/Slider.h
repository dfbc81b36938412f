#pragma once
// A value between minValue and maxValue shown by a fill and/or a handle (child nodes named
// by `fill` and `handle`). Pressing or dragging on the slider puts the value under the
// finger; pressing on the handle keeps the finger's offset from its centre.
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

class Slider : public Component, public IPointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    std::string fill;    // path of the fill node below this one ("" = none)
    std::string handle;  // path of the handle node below this one ("" = none)
    // Read it freely; write it through SetValue (a direct write is laid out next frame but
    // notifies nobody).
    float value = 0;

    // Clamps (and rounds with wholeNumbers); listeners hear only a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    int AddValueChangedListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveValueChangedListener(int id) { listeners_.Remove(id); }
    bool IsInteractable() const;
    // Places fill and handle from the value (done on every change and when the tree changes).
    void Layout();

    unsigned HandledKinds() const override { return Down | BeginDrag | Drag; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override { FollowFinger(e); }
    void OnDrag(const PointerEventData& e) override { FollowFinger(e); }
    void Update(float) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: min, max, value, wholeNumbers, interactable, direction, fill, handle.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    Node* TrackNode() const;
    void FollowFinger(const PointerEventData& e);
    ListenerList<float> listeners_;
    float offset_ = 0;  // along the axis, in track units: where the handle was grabbed
    float laidOutValue_ = 0;
    unsigned long long laidOutVersion_ = 0;
};

}  // namespace engine
