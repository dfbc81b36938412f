#pragma once
// What sliders and scrollbars share: a value along a track that runs in `direction`,
// listeners that hear it change, and a press followed by drags that move it.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/SliderDirection.h"

namespace engine {

class Node;

class TrackControl : public Component, public IPointerHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    // Read it freely; write it through SetValue (a direct write is laid out next frame but
    // notifies nobody).
    float value = 0;

    // Constrains the value to the control's range; listeners hear only a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    int AddValueChangedListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveValueChangedListener(int id) { listeners_.Remove(id); }
    bool IsInteractable() const;
    // Places the child nodes from the value (done on every change and when the tree changes).
    virtual void Layout() = 0;

    unsigned HandledKinds() const override { return Down | BeginDrag | Drag; }
    void OnBeginDrag(const PointerEventData& e) override { FollowFinger(e); }
    void OnDrag(const PointerEventData& e) override { FollowFinger(e); }

protected:
    virtual float Constrain(float v) const = 0;
    virtual void FollowFinger(const PointerEventData& e) = 0;
    // The parent of the node at `path` below this one; null for "" or a path not found.
    Node* ParentOf(const std::string& path) const;
    void CopyTrackSettingsTo(TrackControl& copy) const;
    // The template field "direction" (LeftToRight when absent); throws for an unknown one.
    static SliderDirection ReadDirection(const nlohmann::json& fields);
    // The x (axis 0) or y (axis 1) of a point or an anchor.
    static float& Coordinate(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
    static float CoordinateOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

private:
    void Set(float v, bool notify);
    ListenerList<float> listeners_;
};

}  // namespace engine
