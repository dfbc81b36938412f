/*
 * Turns a skeleton's JSON document into a checked SkeletonData that is shared as constant data.
 * Load looks in a cache by name and, on a miss, reads the file and hands it to Parse, which fills
 * in bones, slots, skins and animations in turn. The parse functions pull values through Reader,
 * whose failures throw an AssetError with the place in the document. The lookups by name serve
 * both the parsing and the finished data.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Names the place inside the document, so that a content author reads (after the file name,
// which AssetError carries) "animations/pour/bones/arm/rotate[2]: 'time' must be a number".
class Reader {
public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit Reader(const std::string& file) : file_(file) {}

    // The noreturn mark lets ParseCurve end on this call without a return value. An empty path
    // leaves out the prefix, as for errors about the whole document.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetError(file_, (where.empty() ? "" : where + ": ") + what);
    }

    // A missing key and an explicit null both give the fallback; a value of the wrong type is an
    // error.
    float Number(const json& obj, const char* key, float fallback, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return fallback;
        if (!it->is_number()) Fail(where, std::string("'") + key + "' must be a number");
        double v = it->get<double>();
        if (!std::isfinite(v)) Fail(where, std::string("'") + key + "' must be finite");
        return float(v);
    }

    // Without `required`, a missing or null key reads as an empty string. With it the key must be
    // there, yet an empty string still passes, so ParseEvents checks for that itself.
    std::string String(const json& obj, const char* key, const std::string& where, bool required) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) Fail(where, std::string("missing '") + key + "'");
            return {};
        }
        if (!it->is_string()) Fail(where, std::string("'") + key + "' must be a string");
        return it->get<std::string>();
    }

    Color ColorValue(const json& obj, const char* key, Color fallback, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return fallback;
        Color c;
        // The type test comes first, since get would throw the JSON library's own exception,
        // without file and path.
        if (!it->is_string() || !Color::FromHex(it->get<std::string>().c_str(), c))
            Fail(where, std::string("'") + key + "' must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return c;
    }

    // Gives a reference into parent, or to one shared empty object when the key is missing or
    // null, so callers can loop without a special case. The reference into parent is good only
    // while parent lives.
    const json& Object(const json& parent, const char* key, const std::string& where) const {
        static const json empty = json::object();
        auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) return empty;
        if (!it->is_object()) Fail(where, std::string("'") + key + "' must be an object");
        return *it;
    }

    const json& Array(const json& parent, const char* key, const std::string& where) const {
        static const json empty = json::array();
        auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) return empty;
        if (!it->is_array()) Fail(where, std::string("'") + key + "' must be an array");
        return *it;
    }

    const std::string& file_;
};

std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; }
std::string Indexed(const std::string& a, size_t i) { return a + "[" + std::to_string(i) + "]"; }

CurveType ParseCurve(const Reader& r, const json& key, const std::string& where) {
    std::string curve = r.String(key, "curve", where, false);
    if (curve.empty() || curve == "linear") return CurveType::Linear;
    if (curve == "stepped") return CurveType::Stepped;
    if (curve == "easeInOut") return CurveType::EaseInOut;
    r.Fail(where, "unknown curve '" + curve + "' (linear, stepped or easeInOut)");
}

// Shared checks for every key list: an array of objects with a time, in order.
template <class Key, class Fill>
std::vector<Key> ParseKeys(const Reader& r, const json& list, const std::string& where, float& lastTime, Fill fill) {
    if (!list.is_array()) r.Fail(where, "must be an array of keys");
    std::vector<Key> keys;
    keys.reserve(list.size());
    float previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = Indexed(where, i);
        const json& k = list[i];
        if (!k.is_object()) r.Fail(at, "a key must be an object");
        Key key;
        key.time = r.Number(k, "time", 0, at);
        if (key.time < 0) r.Fail(at, "'time' must not be negative");
        // Equal times pass and make a jump, as KeyAt settles on the later key. Its binary search
        // needs the order.
        if (i > 0 && key.time < previous) r.Fail(at, "keys must be in time order");
        previous = key.time;
        // By now the time is set and checked; fill reads what is special to the key type.
        fill(key, k, at);
        keys.push_back(std::move(key));
    }
    // The last key is the latest of its list, and the lists of an animation share lastTime: lists
    // ending at 0.8 and 1.2 leave 1.2, whichever comes first.
    if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
    return keys;
}

// Works out the four corners once, so a later change to size or placement would need a new call.
// The rectangle is centred on x, y: width 20 and height 10 at (5, 0), unrotated and unscaled, give
// (-5, -5), (-5, 5), (15, 5), (15, -5).
void PrecomputeCorners(AttachmentData& a) {
    Affine local = Affine::TRS({a.x, a.y}, a.rotation, {a.scaleX, a.scaleY});
    float hw = a.width * 0.5f, hh = a.height * 0.5f;
    a.corners[0] = local.Apply({-hw, -hh});
    a.corners[1] = local.Apply({-hw, hh});
    a.corners[2] = local.Apply({hw, hh});
    a.corners[3] = local.Apply({hw, -hh});
}

// Fills data.bones in file order, parents before children, with the first bone as the single root.
// Skeleton::UpdateWorldTransform depends on this to finish in one pass.
void ParseBones(const Reader& r, const json& doc, SkeletonData& data) {
    const json& bones = r.Array(doc, "bones", "");
    if (bones.empty()) r.Fail("bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string at = Indexed("bones", i);
        const json& b = bones[i];
        if (!b.is_object()) r.Fail(at, "a bone must be an object");
        BoneData bone;
        bone.name = r.String(b, "name", at, true);
        if (data.FindBone(bone.name) >= 0) r.Fail(at, "duplicate bone '" + bone.name + "'");
        std::string parent = r.String(b, "parent", at, false);
        if (!parent.empty()) {
            // The search sees only bones already added, so a parent listed later, or the bone
            // itself, gives -1 and is refused. That also rules out cycles.
            bone.parent = data.FindBone(parent);
            if (bone.parent < 0)
                r.Fail(at, "bone '" + bone.name + "' names parent '" + parent +
                               "', which is not listed before it");
        } else if (i > 0) {
            r.Fail(at, "only the first bone may have no parent");
        }
        bone.x = r.Number(b, "x", 0, at);
        bone.y = r.Number(b, "y", 0, at);
        bone.rotation = r.Number(b, "rotation", 0, at);
        bone.scaleX = r.Number(b, "scaleX", 1, at);
        bone.scaleY = r.Number(b, "scaleY", 1, at);
        bone.length = r.Number(b, "length", 0, at);
        data.bones.push_back(std::move(bone));
    }
}

// Needs the bones, as each slot stores its bone's index. A slot's place in the list becomes its
// own index, which skins and slot timelines use.
void ParseSlots(const Reader& r, const json& doc, SkeletonData& data) {
    const json& slots = r.Array(doc, "slots", "");
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string at = Indexed("slots", i);
        const json& s = slots[i];
        if (!s.is_object()) r.Fail(at, "a slot must be an object");
        SlotData slot;
        slot.name = r.String(s, "name", at, true);
        if (data.FindSlot(slot.name) >= 0) r.Fail(at, "duplicate slot '" + slot.name + "'");
        std::string bone = r.String(s, "bone", at, true);
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) r.Fail(at, "slot '" + slot.name + "' names unknown bone '" + bone + "'");
        // Not checked against the skins, which are read later; a name that no active skin defines
        // shows nothing.
        slot.attachment = r.String(s, "attachment", at, false);
        slot.color = r.ColorValue(s, "color", Color::White(), at);
        data.slots.push_back(std::move(slot));
    }
}

// Walks three levels of objects: skin, slot, attachment. Each skin gets one map per slot, at the
// slot's index, which is where SkinData::Find looks; slots the skin doesn't mention have an empty
// map.
void ParseSkins(const Reader& r, const json& doc, SkeletonData& data) {
    const json& skins = r.Object(doc, "skins", "");
    for (auto it = skins.begin(); it != skins.end(); ++it) {
        std::string skinAt = Join("skins", it.key());
        if (!it->is_object()) r.Fail(skinAt, "a skin must be an object of slots");
        SkinData skin;
        skin.name = it.key();
        skin.slots.resize(data.slots.size());
        for (auto sl = it->begin(); sl != it->end(); ++sl) {
            std::string slotAt = Join(skinAt, sl.key());
            int slot = data.FindSlot(sl.key());
            if (slot < 0) r.Fail(slotAt, "unknown slot '" + sl.key() + "'");
            if (!sl->is_object()) r.Fail(slotAt, "must be an object of attachments");
            for (auto at = sl->begin(); at != sl->end(); ++at) {
                std::string where = Join(slotAt, at.key());
                const json& j = *at;
                if (!j.is_object()) r.Fail(where, "an attachment must be an object");
                AttachmentData a;
                a.name = at.key();
                a.sprite = r.String(j, "sprite", where, false);
                // An attachment without a sprite uses its own name, so the file gives one only
                // where they differ.
                if (a.sprite.empty()) a.sprite = a.name;
                a.x = r.Number(j, "x", 0, where);
                a.y = r.Number(j, "y", 0, where);
                a.rotation = r.Number(j, "rotation", 0, where);
                a.width = r.Number(j, "width", 0, where);
                a.height = r.Number(j, "height", 0, where);
                a.scaleX = r.Number(j, "scaleX", 1, where);
                a.scaleY = r.Number(j, "scaleY", 1, where);
                // Both default to 0, so this also refuses an attachment that leaves one out.
                if (a.width <= 0 || a.height <= 0) r.Fail(where, "'width' and 'height' must be positive");
                PrecomputeCorners(a);
                skin.slots[size_t(slot)].emplace(a.name, std::move(a));
            }
        }
        data.skins.push_back(std::move(skin));
    }
    // "default" first: it always applies, below the chosen skins.
    std::stable_partition(data.skins.begin(), data.skins.end(),
                          [](const SkinData& s) { return s.name == "default"; });
}

// Number keys with a curve; `fallback` where a key gives no value.
std::vector<FloatKey> ParseFloatKeys(const Reader& r, const json& list, const std::string& where, float& last,
                                     float fallback) {
    return ParseKeys<FloatKey>(r, list, where, last, [&](FloatKey& k, const json& j, const std::string& w) {
        k.value = r.Number(j, "value", fallback, w);
        k.curve = ParseCurve(r, j, w);
    });
}

// An animation's "bones" or "slots": an object naming elements of the skeleton (`kind` in
// errors, index found by `find` and kept in `index`), each an object of its timelines by name,
// which `parse(timeline, name, keys, where)` reads.
template <class Timeline, class Find, class Parse>
void ParseTimelineGroup(const Reader& r, const json& anim, const std::string& animAt, const char* group,
                        const char* kind, Find find, int Timeline::*index, std::vector<Timeline>& out, Parse parse) {
    std::string groupAt = Join(animAt, group);
    const json& entries = r.Object(anim, group, animAt);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        std::string at = Join(groupAt, it.key());
        Timeline tl;
        // The member pointer picks BoneTimeline::bone or SlotTimeline::slot, so one function
        // serves both groups.
        tl.*index = find(it.key());
        // An index that gets past this points at an existing bone or slot, which Animation::Apply
        // counts on when it subscripts with it.
        if (tl.*index < 0) r.Fail(at, std::string("unknown ") + kind + " '" + it.key() + "'");
        if (!it->is_object()) r.Fail(at, "must be an object of timelines");
        for (auto t = it->begin(); t != it->end(); ++t) parse(tl, t.key(), *t, Join(at, t.key()));
        out.push_back(std::move(tl));
    }
}

void ParseBoneTimelines(const Reader& r, const json& anim, const std::string& animAt, SkeletonData& data,
                        Animation& out, float& last) {
    auto find = [&](const std::string& name) { return data.FindBone(name); };
    ParseTimelineGroup(r, anim, animAt, "bones", "bone", find, &BoneTimeline::bone, out.bones,
                       [&](BoneTimeline& tl, const std::string& name, const json& keys, const std::string& where) {
        if (name == "rotate") {
            tl.rotate = ParseFloatKeys(r, keys, where, last, 0);
        } else if (name == "translate" || name == "scale") {
            // The value that changes nothing: scale is multiplied in, translation added. A scale
            // key with only x 2 reads as (2, 1), a translate key as (2, 0).
            float fallback = name == "scale" ? 1.0f : 0.0f;
            auto parsed = ParseKeys<Vec2Key>(r, keys, where, last, [&](Vec2Key& k, const json& j, const std::string& w) {
                k.value = {r.Number(j, "x", fallback, w), r.Number(j, "y", fallback, w)};
                k.curve = ParseCurve(r, j, w);
            });
            (name == "scale" ? tl.scale : tl.translate) = std::move(parsed);
        } else {
            r.Fail(where, "unknown bone timeline '" + name + "' (rotate, translate or scale)");
        }
    });
}

void ParseSlotTimelines(const Reader& r, const json& anim, const std::string& animAt, SkeletonData& data,
                        Animation& out, float& last) {
    auto find = [&](const std::string& name) { return data.FindSlot(name); };
    ParseTimelineGroup(r, anim, animAt, "slots", "slot", find, &SlotTimeline::slot, out.slots,
                       [&](SlotTimeline& tl, const std::string& name, const json& keys, const std::string& where) {
        if (name == "color") {
            tl.color = ParseKeys<ColorKey>(r, keys, where, last, [&](ColorKey& k, const json& j, const std::string& w) {
                // Without this test ColorValue would quietly give white for an absent colour.
                if (!j.contains("color")) r.Fail(w, "missing 'color'");
                k.value = r.ColorValue(j, "color", Color::White(), w);
                k.curve = ParseCurve(r, j, w);
            });
        } else if (name == "alpha") {
            tl.alpha = ParseFloatKeys(r, keys, where, last, 1);
        } else if (name == "attachment") {
            tl.attachment = ParseKeys<AttachmentKey>(
                r, keys, where, last, [&](AttachmentKey& k, const json& j, const std::string& w) {
                    // String gives the same empty name for a missing key and for null, so presence
                    // is tested first: null hides the slot, a forgotten name is an error.
                    if (!j.contains("name")) r.Fail(w, "missing 'name' (null hides the slot)");
                    k.name = r.String(j, "name", w, false);
                });
        } else {
            r.Fail(where, "unknown slot timeline '" + name + "' (color, alpha or attachment)");
        }
    });
}

void ParseEvents(const Reader& r, const json& anim, const std::string& animAt, Animation& out, float& last) {
    std::string eventsAt = Join(animAt, "events");
    const json& events = r.Array(anim, "events", animAt);
    for (size_t i = 0; i < events.size(); ++i) {
        std::string at = Indexed(eventsAt, i);
        const json& e = events[i];
        if (!e.is_object()) r.Fail(at, "an event must be an object");
        SkeletonEvent ev;
        ev.name = r.String(e, "name", at, true);
        if (ev.name.empty()) r.Fail(at, "an event needs a name");
        ev.time = r.Number(e, "time", 0, at);
        if (ev.time < 0) r.Fail(at, "'time' must not be negative");
        ev.intValue = int(r.Number(e, "int", 0, at));
        ev.floatValue = r.Number(e, "float", 0, at);
        ev.stringValue = r.String(e, "string", at, false);
        // Compared event by event, since the list is not sorted yet and its last event needn't be
        // the latest.
        last = std::max(last, ev.time);
        out.events.push_back(std::move(ev));
    }
    // Unlike keys, events may stand in any order in the file. SkeletonAnimation::Update fires them
    // in list order, so they are put in time order here.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
}

void ParseAnimations(const Reader& r, const json& doc, SkeletonData& data) {
    const json& anims = r.Object(doc, "animations", "");
    for (auto it = anims.begin(); it != anims.end(); ++it) {
        std::string at = Join("animations", it.key());
        if (!it->is_object()) r.Fail(at, "an animation must be an object");
        Animation anim;
        anim.name = it.key();
        float last = 0;
        ParseBoneTimelines(r, *it, at, data, anim, last);
        ParseSlotTimelines(r, *it, at, data, anim, last);
        float lastKey = last;
        // Kept apart from the keys: an event past a given duration is an error, while a later key
        // is allowed, as Apply clamps the time to the duration.
        float lastEvent = 0;
        ParseEvents(r, *it, at, anim, lastEvent);
        // Keys up to 1.2 s and an event at 1.5 s make the animation 1.5 s long, unless the file
        // gives a duration.
        anim.duration = std::max(lastKey, lastEvent);
        if (it->contains("duration")) {
            anim.duration = r.Number(*it, "duration", 0, at);
            if (anim.duration < 0) r.Fail(at, "'duration' must not be negative");
            // An event past the end would never fire: say so instead of dropping it.
            if (lastEvent > anim.duration)
                r.Fail(at, "an event at " + std::to_string(lastEvent) + " s lies past the duration " +
                               std::to_string(anim.duration) + " s");
        }
        data.animations.push_back(std::move(anim));
    }
    // FindAnimation does a binary search, so the list must be sorted by name with the same
    // comparison.
    std::sort(data.animations.begin(), data.animations.end(),
              [](const Animation& a, const Animation& b) { return a.name < b.name; });
}

// The map is made on first use. std::less<> allows a search with a string_view without building a
// string.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

}  // namespace

// A slot index out of range gives null, like an unknown name. The pointer reaches into this skin's
// map, and Skeleton keeps it in its slots, so the map must not change afterwards.
const AttachmentData* SkinData::Find(int slot, const std::string& attachment) const {
    if (slot < 0 || size_t(slot) >= slots.size()) return nullptr;
    const auto& map = slots[size_t(slot)];
    auto it = map.find(attachment);
    return it == map.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const nlohmann::json& doc, const std::string& file) {
    Reader r(file);
    if (!doc.is_object()) r.Fail("", "a skeleton file must be a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->file = file;
    // The order is fixed: slots look up bones, skins look up slots, and timelines look up both.
    // The first error throws, so partly filled data is not handed out.
    ParseBones(r, doc, *data);
    ParseSlots(r, doc, *data);
    ParseSkins(r, doc, *data);
    ParseAnimations(r, doc, *data);
    return data;
}

// The cache key is the name as given, so "hero" and "hero.json" get an entry each though they
// stand for one file.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string file(name);
    // The length test comes first, as size() - 5 would wrap around for shorter names.
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) file += ".json";
    // If reading or parsing throws, nothing is cached and the next call tries again.
    auto data = Parse(Resources::ReadJson(file), file);
    cache.emplace(std::string(name), data);
    return data;
}

// Skeletons that hold a shared pointer keep their data; the next Load of a name parses its file
// again.
void SkeletonData::ClearCache() { Cache().clear(); }

// Gives the index or -1. During parsing it covers only the bones added so far, which ParseBones
// builds on.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

// Skeleton stores the returned pointer, so the list of skins must stay unchanged after parsing.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::lower_bound(animations.begin(), animations.end(), name,
                               [](const Animation& a, std::string_view n) { return a.name < n; });
    // lower_bound stops at the first name not less than the wanted one, so equality needs its own
    // test: "jump" among "idle" and "walk" lands on "walk" and gives null.
    return it != animations.end() && it->name == name ? &*it : nullptr;
}

}  // namespace engine
