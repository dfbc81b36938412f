#pragma once
// A skeleton drawn on a UI node. The skeleton's origin sits at the node's pivot and one
// skeleton unit is one canvas unit times `scale`. Catches the pointer like an image: over the
// node's rect, or over the shown attachments when `hitTestAttachments` is set.
//
// The view's ordered animation list lives here: PlayAnimation(i, loop) plays
// animationNames[i].
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    // Settings, as a template gives them.
    std::string skeletonFile;  // "skeletons/sample_chef"; informative once data is set
    std::string initialSkinName;  // empty: only "default"
    std::vector<std::string> animationNames;
    int initialAnimation = -1;  // index into animationNames; < 0 starts nothing
    bool initialLoop = true;
    float initialTimeScale = 1;
    float scale = 1;
    bool hitTestAttachments = false;

    // Loads (cached) and sets the data; throws AssetError like SkeletonData::Load.
    void LoadSkeleton(const std::string& file);
    // New pose from this data: initial skin, setup pose, initial animation and time scale.
    // Listeners registered on Animation() stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    SkeletonAnimation& Animation() { return animation_; }
    const SkeletonAnimation& Animation() const { return animation_; }
    Skeleton* GetSkeleton() { return animation_.GetSkeleton(); }

    // animationNames[index]; an index outside the list is logged and returns nullptr.
    TrackEntryPtr PlayAnimation(int index, bool loop);
    float TimeScale() const { return animation_.timeScale; }
    void SetTimeScale(float speed) { animation_.timeScale = speed; }
    bool SetSkin(const std::string& name) { return animation_.SetSkin(name); }
    bool SetCombinedSkin(const std::vector<std::string>& names) { return animation_.SetCombinedSkin(names); }
    void SetToSetupPose() { animation_.SetToSetupPose(); }
    void SetSlotsToSetupPose();
    int OnEvent(std::function<void(const std::string& name)> fn) { return animation_.OnEvent(std::move(fn)); }
    int OnEvent(std::function<void(const TrackEntry&, const SkeletonEvent&)> fn) {
        return animation_.OnEvent(std::move(fn));
    }
    int OnComplete(std::function<void()> fn) { return animation_.OnComplete(std::move(fn)); }
    int OnComplete(std::function<void(const TrackEntry&)> fn) { return animation_.OnComplete(std::move(fn)); }
    void RemoveListener(int id) { animation_.RemoveListener(id); }

    // Skeleton space → world, through the node.
    Affine SkeletonToWorld() const;

    void Update(float deltaTime) override;
    void Draw(RenderContext& context) const override;
    bool HitTest(Vec2 worldPoint) const override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: "skeleton" (file), "skin", "animations" (list), "animation" (initial
    // index, -1 none), "loop", "timeScale", "scale", "color", "raycastTarget",
    // "hitTestAttachments". Throws on wrong fields and, like LoadSkeleton, on bad data.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    std::shared_ptr<const SkeletonData> data_;
    SkeletonAnimation animation_;
};

}  // namespace engine
