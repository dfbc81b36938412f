#pragma once
// The setup of a skeleton as read from its JSON file: bones, slots, skins and animations.
// Shared and never changed after loading; a Skeleton holds the pose of one instance.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones; parents come before their children
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;  // informative only (tools, debug drawing)
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: nothing shown in the setup pose
    Color color = Color::White();
};

// A sprite placed in its bone's space.
struct AttachmentData {
    std::string name;
    std::string sprite;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0, scaleX = 1, scaleY = 1;
    // The sprite's corners in bone space: lower-left, upper-left, upper-right, lower-right.
    Vec2 corners[4];
};

struct SkinData {
    std::string name;
    // One map per slot (index as in SkeletonData::slots): attachment name → attachment.
    std::vector<std::unordered_map<std::string, AttachmentData>> slots;
    const AttachmentData* Find(int slot, const std::string& attachment) const;
};

class SkeletonData {
public:
    std::string file;  // as it was loaded, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    std::vector<SkinData> skins;  // "default" first when the file has one
    std::vector<Animation> animations;  // sorted by name

    // Cached per file: "skeletons/jug" reads assets/skeletons/jug.json once.
    // Throws AssetError naming the file when it is missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // Parses a document; `file` only names it in error messages. Throws AssetError.
    static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& document, const std::string& file);
    static void ClearCache();

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace engine
