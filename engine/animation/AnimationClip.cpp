/*
 * Reads clip JSON into keyframe tracks and evaluates a track at a given time. FromJson checks each
 * field as it goes and throws through Fail with a location that grows from clip to track to key,
 * so a caller gets either a complete clip or an exception. It also sorts the keys by time, which
 * the binary search in Sample relies on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// Spellings accepted in clip files, matched exactly including case. A new AnimatedProperty needs a
// row here, or FromJson rejects its name as unknown.
constexpr PropertyName kProperties[] = {
    {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("animation clip " + where + ": " + what);
}

// Finiteness is tested after narrowing to float, so a number that fits a double but not a float,
// such as 1e300, is refused as well.
float Number(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "a number was expected");
    float v = j.get<float>();
    if (!std::isfinite(v)) Fail(where, "the number is not finite");
    return v;
}

// The accepted shape depends on the property, so the caller must have settled that first. Active
// is stored as 1 or 0, and single-valued properties leave value[1] at its default 0.
void ReadValue(const nlohmann::json& j, AnimatedProperty p, Keyframe& key, const std::string& where) {
    if (p == AnimatedProperty::Active) {
        if (!j.is_boolean()) Fail(where, "\"value\" must be true or false");
        key.value[0] = j.get<bool>() ? 1.0f : 0.0f;
        return;
    }
    if (ValueCount(p) == 1) {
        key.value[0] = Number(j, where + " value");
        return;
    }
    if (j.is_number()) {  // one number for both axes
        key.value[0] = key.value[1] = Number(j, where + " value");
        return;
    }
    if (!j.is_array() || j.size() != 2) Fail(where, "\"value\" must be [x, y]");
    key.value[0] = Number(j[0], where + " value x");
    key.value[1] = Number(j[1], where + " value y");
}

}  // namespace

int ValueCount(AnimatedProperty property) {
    return property == AnimatedProperty::AnchoredPosition || property == AnimatedProperty::Scale ? 2 : 1;
}

void AnimationTrack::Sample(float time, float out[2]) const {
    out[0] = out[1] = 0;
    if (keys.empty()) return;
    // Last key at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The search finds the first key later than the time; if that is the very first key, the time
    // lies before the track and its first value holds.
    if (next == keys.begin()) {
        out[0] = keys.front().value[0];
        out[1] = keys.front().value[1];
        return;
    }
    const Keyframe& a = *(next - 1);
    // Past the last key its value holds. Active never blends: with true at 0 and false at 2, a
    // sample at 1.9 is still true.
    if (next == keys.end() || property == AnimatedProperty::Active) {
        out[0] = a.value[0];
        out[1] = a.value[1];
        return;
    }
    const Keyframe& b = *next;
    float span = b.time - a.time;
    // The later key owns the curve. From value 10 at time 1 to 20 at time 3, a sample at 1.5 is a
    // quarter of the way, so a linear ease gives 12.5.
    float k = span > 0 ? Ease::Evaluate(b.ease, (time - a.time) / span) : 1.0f;
    out[0] = a.value[0] + (b.value[0] - a.value[0]) * k;
    out[1] = a.value[1] + (b.value[1] - a.value[1]) * k;
}

AnimationClip AnimationClip::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) Fail("", "a clip must be a JSON object");
    AnimationClip clip;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        Fail("", "\"name\" (a non-empty string) is missing");
    clip.name = j["name"].get<std::string>();
    const std::string where = "\"" + clip.name + "\"";
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) Fail(where, "\"loop\" must be true or false");
        clip.loop = j["loop"].get<bool>();
    }
    // Latest key time over all tracks, used as the duration when the clip gives none.
    float lastKey = 0;
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) Fail(where, "\"tracks\" must be an array");
        int ti = 0;
        for (const auto& tj : j["tracks"]) {
            std::string tw = where + " track " + std::to_string(ti++);
            if (!tj.is_object()) Fail(tw, "a track must be an object");
            AnimationTrack track;
            if (tj.contains("path")) {
                if (!tj["path"].is_string()) Fail(tw, "\"path\" must be a string");
                track.path = tj["path"].get<std::string>();
            }
            if (!tj.contains("property") || !tj["property"].is_string()) Fail(tw, "\"property\" is missing");
            std::string prop = tj["property"].get<std::string>();
            auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                                   [&](const PropertyName& p) { return prop == p.name; });
            if (it == std::end(kProperties)) Fail(tw, "unknown property \"" + prop + "\"");
            track.property = it->property;
            // Refusing an empty list keeps the rule that a loaded track has at least one key.
            if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
                Fail(tw, "\"keys\" must be a non-empty array");
            int ki = 0;
            for (const auto& kj : tj["keys"]) {
                std::string kw = tw + " key " + std::to_string(ki++);
                if (!kj.is_object()) Fail(kw, "a key must be an object");
                Keyframe key;
                if (!kj.contains("t")) Fail(kw, "\"t\" is missing");
                key.time = Number(kj["t"], kw + " t");
                if (key.time < 0) Fail(kw, "\"t\" must not be negative");
                if (!kj.contains("value")) Fail(kw, "\"value\" is missing");
                ReadValue(kj["value"], track.property, key, kw);
                if (kj.contains("ease")) {
                    if (!kj["ease"].is_string() || !Ease::FromName(kj["ease"].get<std::string>(), key.ease))
                        Fail(kw, "unknown ease " + kj["ease"].dump());
                }
                lastKey = std::max(lastKey, key.time);
                track.keys.push_back(key);
            }
            // Must be stable: two keys at the same time keep their file order, which makes a jump.
            // The curve runs towards the first, and from that time on the second applies.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            clip.tracks.push_back(std::move(track));
        }
    }
    clip.duration = lastKey;
    // An explicit duration wins over the last key. With the last key at 1.2 and a duration of 2,
    // the final pose is held for 0.8 before the clip ends or loops.
    if (j.contains("duration")) {
        clip.duration = Number(j["duration"], where + " duration");
        if (clip.duration < 0) Fail(where, "\"duration\" must not be negative");
    }
    return clip;
}

}  // namespace engine
