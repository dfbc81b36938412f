#pragma once
// Keyframe clips on node properties (hint-panel animations). The JSON form is described in
// docs/animator-format.md.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/motion/Ease.h"

namespace engine {

enum class AnimatedProperty {
    AnchoredPosition,  // x, y
    Scale,             // x, y (z is left alone)
    Rotation,          // z, degrees
    Alpha,             // canvas group alpha if the node has one, else the graphic's colour alpha
    Active,            // steps: true / false
};

struct Keyframe {
    float time = 0;
    float value[2] = {0, 0};
    // The curve that leads into this key from the previous one.
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    std::string path;  // below the animator's node; "" is the node itself
    AnimatedProperty property = AnimatedProperty::AnchoredPosition;
    std::vector<Keyframe> keys;  // sorted by time, at least one

    // Value at `time` (clamped to the first and last key); Active steps to the last key reached.
    void Sample(float time, float out[2]) const;
};

struct AnimationClip {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // Throws std::runtime_error naming the clip, track and key at fault.
    static AnimationClip FromJson(const nlohmann::json& json);
};

// Number of values a property takes (2 for position and scale, 1 otherwise).
int ValueCount(AnimatedProperty property);

}  // namespace engine
