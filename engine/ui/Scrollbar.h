#pragma once
// A scroll position 0..1 with a handle (child node named by `handle`) covering `size` of
// the track. A drag anywhere on the track moves the value with the finger: the handle
// travels as far as the finger does.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/TrackControl.h"

namespace engine {

class Node;

class Scrollbar : public TrackControl {
public:
    std::string handle;  // path of the handle node below this one
    float size = 0.2f;  // part of the track the handle covers, 0..1

    void SetSize(float s);
    void Layout() override;

    void OnPointerDown(const PointerEventData& e) override;
    void Update(float) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: value, size, direction, handle, interactable.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    float Constrain(float v) const override { return Clamp01(v); }
    void FollowFinger(const PointerEventData& e) override;
    Node* TrackNode() const;
    float pressValue_ = 0;
    Vec2 pressLocal_;
    bool pressed_ = false;
    float laidOutValue_ = -1, laidOutSize_ = -1;
    unsigned long long laidOutVersion_ = 0;
};

}  // namespace engine
