#pragma once
// Plays one animation at a time on a skeleton (a single track) and reports named events
// and completions.
//
// Events: each step of the play head covers (previous, current]; an event fires exactly once
// each time the play head passes its time, also when one step jumps over several events or
// over whole loops. Events at 0 fire on the first Update after SetAnimation (even at speed 0).
// A looping animation wraps: the rest of the old loop, its completion, then the new loop's
// events from 0. A once-animation fires its completion exactly once, at its end, after its
// last event, then holds its last pose.
// Completion of a loop: fires at the end of every loop (so "wait for the next completion"
// works on looping animations too).
//
// Callbacks may call SetAnimation, change timeScale, add or remove listeners: after a
// SetAnimation from a callback, the rest of the old animation's events of that step are
// dropped, and the new animation starts on the next Update.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace engine {

// The animation playing on the track. Per-entry callbacks stop when it is replaced. They must
// not hold the entry's own TrackEntryPtr (that would keep it alive forever).
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    double trackTime = 0;  // seconds played (times timeScale), not wrapped
    bool started = false;
    bool completed = false;  // once-animations only
    std::function<void(const SkeletonEvent&)> onEvent;
    std::function<void()> onComplete;

    const std::string& Name() const { return animation->name; }
    // Seconds into the animation shown now.
    float AnimationTime() const;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimation {
public:
    SkeletonAnimation() = default;  // no data: plays nothing
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation();
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    // A fresh skeleton in its setup pose and an empty track; listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool HasData() const { return skeleton_ != nullptr; }
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }

    // Playback speed multiplier: 0 pauses, 1 is normal. Negative values count as 0.
    float timeScale = 1;

    // Starts the animation from 0 and poses the skeleton at 0 at once. Unknown names are
    // logged and return nullptr (what played before keeps playing).
    TrackEntryPtr SetAnimation(std::string_view name, bool loop);
    // Stops the track; the pose stays as it is.
    void ClearTrack();
    const TrackEntryPtr& Current() const { return current_; }

    // Listeners get every event / completion of whatever plays; the id removes them.
    int OnEvent(std::function<void(const TrackEntry&, const SkeletonEvent&)> fn);
    int OnEvent(std::function<void(const std::string& name)> fn);
    int OnComplete(std::function<void(const TrackEntry&)> fn);
    int OnComplete(std::function<void()> fn);
    void RemoveListener(int id);
    void ClearListeners();

    // Bones and slots to the setup pose (skins stay).
    void SetToSetupPose();
    bool SetSkin(std::string_view name);
    bool SetCombinedSkin(const std::vector<std::string>& names);

    // Advances by deltaTime × timeScale, fires what the play head passed, poses the skeleton.
    void Update(float deltaTime);

private:
    struct Listener;
    void Emit(TrackEntry& entry, const SkeletonEvent* event);
    void Pose();

    std::unique_ptr<Skeleton> skeleton_;
    TrackEntryPtr current_;
    unsigned generation_ = 0;  // bumped by SetAnimation / ClearTrack, to notice it in callbacks
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextListenerId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
