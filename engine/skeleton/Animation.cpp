/*
 * Samples keyed timelines at one point in time and writes the result into a skeleton's bones and
 * slots. Apply walks the timelines; for value lists Sample finds the keys around the time through
 * KeyAt, and ApplyCurve shapes the blend between them. Key lists must be in time order, since the
 * lookup is a binary search. World transforms are left alone, so Skeleton::UpdateWorldTransform
 * has to run afterwards.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Index of the last key at or before `time`, or -1 before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // Keys at 0, 1 and 1 with time 1 give 3 - 1 = 2: the last of equal keys counts.
    return int(it - keys.begin()) - 1;
}

// Value of an interpolated timeline; before the first key it holds the first key's value.
template <class Key>
auto Sample(const std::vector<Key>& keys, float time) -> decltype(keys[0].value) {
    int i = KeyAt(keys, time);
    if (i < 0) return keys.front().value;
    const Key& k = keys[size_t(i)];
    if (size_t(i) + 1 >= keys.size() || k.curve == CurveType::Stepped) return k.value;
    const Key& next = keys[size_t(i) + 1];
    float span = next.time - k.time;
    if (span <= 0) return next.value;
    // Linear keys 10 at 0 s and 30 at 2 s give fraction 0.25 and value 15 at 0.5 s.
    return Mix(k.value, next.value, ApplyCurve(k.curve, (time - k.time) / span));
}

}  // namespace

float ApplyCurve(CurveType curve, float t) {
    t = Clamp01(t);
    switch (curve) {
        case CurveType::Linear: return t;
        case CurveType::Stepped: return 0;
        case CurveType::EaseInOut: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = -2 * t + 2;
            // Both halves meet at 0.5; 0.25 gives 0.0625 and 0.75 gives 0.9375.
            return 1 - u * u * u / 2;
        }
    }
    return t;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    time = std::clamp(time, 0.0f, duration);
    auto& bonesNow = skeleton.Bones();
    for (const BoneTimeline& tl : bones) {
        Bone& bone = bonesNow[size_t(tl.bone)];
        const BoneData& setup = *bone.data;
        // Angles mix as plain numbers: keys 350 and 10 turn back through 180.
        if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, time);
        if (!tl.translate.empty()) {
            Vec2 t = Sample(tl.translate, time);
            bone.x = setup.x + t.x;
            bone.y = setup.y + t.y;
        }
        if (!tl.scale.empty()) {
            Vec2 s = Sample(tl.scale, time);
            bone.scaleX = setup.scaleX * s.x;
            bone.scaleY = setup.scaleY * s.y;
        }
    }
    auto& slotsNow = skeleton.Slots();
    for (const SlotTimeline& tl : slots) {
        Slot& slot = slotsNow[size_t(tl.slot)];
        if (!tl.color.empty()) slot.color = Sample(tl.color, time);
        if (!tl.alpha.empty()) slot.color.a = Sample(tl.alpha, time);
        if (!tl.attachment.empty()) {
            int i = KeyAt(tl.attachment, time);
            // Before its first key the slot keeps the attachment it has.
            if (i >= 0) skeleton.SetAttachment(slot, tl.attachment[size_t(i)].name);
        }
    }
}

}  // namespace engine
