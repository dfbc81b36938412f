#pragma once
// The pose of one skeleton instance: bone transforms, slot colours and attachments, skins.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine world;  // bone space → skeleton space, after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::White();
    std::string attachmentName;  // empty: nothing shown
    const AttachmentData* attachment = nullptr;  // resolved through the skins, may be null
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }  // draw order
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Colours and attachments back to the setup values (resolved through the current skin).
    void SetSlotsToSetupPose();

    // The skin used on top of "default". An empty name or "default" leaves only the default
    // skin. Unknown names change nothing, are logged and return false.
    bool SetSkin(std::string_view name);
    // Several skins on top of "default"; where two define the same slot attachment the later
    // one wins. All-or-nothing: one unknown name keeps the current skins and returns false.
    bool SetCombinedSkin(const std::vector<std::string>& names);
    // The named skins in use (without "default"), in the order they apply.
    const std::vector<std::string>& SkinNames() const { return skinNames_; }

    // Shows the named attachment in the slot (empty hides it). Names that no active skin
    // defines leave the slot empty.
    void SetAttachment(Slot& slot, std::string_view name);
    void SetAttachment(int slotIndex, std::string_view name) { SetAttachment(slots_[size_t(slotIndex)], name); }

    void UpdateWorldTransform();

private:
    void ResolveAttachment(Slot& slot) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<std::string> skinNames_;
    std::vector<const SkinData*> skins_;  // default first, then skinNames_ in order
};

}  // namespace engine
