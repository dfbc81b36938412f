/*
 * Holds the changeable pose of one skeleton over shared constant data. Bones and slots stand in
 * the same order as in the data, so an index found there serves here too. A slot keeps an
 * attachment name and a pointer looked up through the active skins; changing the name or the skins
 * repeats the lookup. Changes to bones reach the world transforms only when UpdateWorldTransform
 * runs.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    // These pointers reach into data_, so they are good as long as that data is held.
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    if (const SkinData* def = data_->DefaultSkin()) skins_.push_back(def);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.data->color;
        s.attachmentName = s.data->attachment;
        ResolveAttachment(s);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    if (name.empty() || name == "default") return SetCombinedSkin({});
    return SetCombinedSkin({std::string(name)});
}

bool Skeleton::SetCombinedSkin(const std::vector<std::string>& names) {
    // Built aside and moved in after the loop, so an unknown name returns with the old skins
    // intact.
    std::vector<const SkinData*> skins;
    if (const SkinData* def = data_->DefaultSkin()) skins.push_back(def);
    std::vector<std::string> kept;
    for (const std::string& n : names) {
        if (n.empty() || n == "default") continue;  // already at the bottom
        const SkinData* skin = data_->FindSkin(n);
        if (!skin) {
            Log::Warning("Skeleton", data_->file + ": no skin named '" + n + "'");
            return false;
        }
        skins.push_back(skin);
        kept.push_back(n);
    }
    skins_ = std::move(skins);
    skinNames_ = std::move(kept);
    for (Slot& s : slots_) ResolveAttachment(s);
    return true;
}

void Skeleton::SetAttachment(Slot& slot, std::string_view name) {
    // Skipping the lookup is right only because SetCombinedSkin resolves each slot afresh when the
    // skins change.
    if (slot.attachmentName == name) return;
    slot.attachmentName.assign(name);
    ResolveAttachment(slot);
}

void Skeleton::ResolveAttachment(Slot& slot) const {
    slot.attachment = nullptr;
    if (slot.attachmentName.empty()) return;
    // The index comes from the slot's address, so the slot must be an element of slots_, not a
    // copy.
    int index = int(&slot - slots_.data());
    // Later skins win; "default" is the first entry and so the fallback.
    for (auto it = skins_.rbegin(); it != skins_.rend(); ++it) {
        if (const AttachmentData* a = (*it)->Find(index, slot.attachmentName)) {
            slot.attachment = a;
            return;
        }
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& b : bones_) {
        Affine local = Affine::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        // The parent's world transform is already fresh here, because ParseBones accepts only
        // parents listed before their children.
        b.world = b.data->parent < 0 ? local : bones_[size_t(b.data->parent)].world * local;
    }
}

}  // namespace engine
