#pragma once
// A value between minValue and maxValue shown by a fill and/or a handle (child nodes named
// by `fill` and `handle`). Pressing or dragging on the slider puts the value under the
// finger; pressing on the handle keeps the finger's offset from its centre.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/TrackControl.h"

namespace engine {

class Node;

class Slider : public TrackControl {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::string fill;    // path of the fill node below this one ("" = none)
    std::string handle;  // path of the handle node below this one ("" = none)

    // SetValue clamps (and rounds with wholeNumbers).
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    void Layout() override;

    void OnPointerDown(const PointerEventData& e) override;
    void Update(float) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: min, max, value, wholeNumbers, interactable, direction, fill, handle.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    float Constrain(float v) const override;
    void FollowFinger(const PointerEventData& e) override;
    Node* TrackNode() const;
    float offset_ = 0;  // along the axis, in track units: where the handle was grabbed
    float laidOutValue_ = 0;
    unsigned long long laidOutVersion_ = 0;
};

}  // namespace engine
