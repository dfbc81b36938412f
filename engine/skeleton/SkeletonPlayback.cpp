/*
 * Plays list entries with a follow-up hung on the track entry's completion callback, and ties
 * event listeners to a Subscription.
 */
#include "engine/skeleton/SkeletonPlayback.h"

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void PlayOnce(SkeletonGraphic& skeleton, int index, std::function<void()> done) {
    auto entry = skeleton.PlayAnimation(index, false);
    // An index outside the list yields no entry, and then `done` is dropped without being called.
    if (entry) entry->onComplete = std::move(done);
}

void PlayThenLoop(SkeletonGraphic& skeleton, int first, int then) {
    auto entry = skeleton.PlayAnimation(first, false);
    if (!entry) return;
    SkeletonGraphic* raw = &skeleton;
    entry->onComplete = [raw, then] { raw->PlayAnimation(then, true); };
}

Subscription OnSkeletonEvent(SkeletonGraphic& skeleton, std::function<void(const std::string&)> handler) {
    int id = skeleton.OnEvent(std::move(handler));
    NodeWeak weak = skeleton.GetNode().SharedFromThis();
    SkeletonGraphic* raw = &skeleton;
    return Subscription([weak, raw, id] {
        // The raw pointer is used only while the node can still be locked.
        if (weak.lock()) raw->RemoveListener(id);
    });
}

}  // namespace engine
