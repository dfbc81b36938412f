#pragma once
// One animation of a skeleton: keyed timelines per bone and per slot, and named events.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

// How a key moves on to the next one.
enum class CurveType { Linear, Stepped, EaseInOut };

struct FloatKey {
    float time = 0;
    float value = 0;
    CurveType curve = CurveType::Linear;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    CurveType curve = CurveType::Linear;
};
struct ColorKey {
    float time = 0;
    Color value;
    CurveType curve = CurveType::Linear;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: hide the slot
};

// Rotation (degrees) and translation add to the bone's setup values; scale multiplies them.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

// Colour and alpha replace the slot's colour (alpha after colour); attachment keys switch
// the shown attachment and hold until the next key.
struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<FloatKey> alpha;
    std::vector<AttachmentKey> attachment;
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<SkeletonEvent> events;  // sorted by time, file order among equal times

    // Poses the skeleton at `time` (seconds into the animation, clamped to [0, duration]).
    // Bones must be in their setup pose before; slots keep what no timeline here sets.
    void Apply(Skeleton& skeleton, float time) const;
};

// Eased fraction for a curve, t in [0, 1].
float ApplyCurve(CurveType curve, float t);

}  // namespace engine
