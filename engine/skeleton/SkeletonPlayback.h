#pragma once
// The few ways a step plays a skeleton's list entries and listens to its named events.
// Entries are indices into SkeletonGraphic::animationNames.
#include <functional>
#include <string>

#include "engine/reactive/Subscription.h"

namespace engine {

class SkeletonGraphic;

// Plays `index` once and runs `done` when it completes (not when something replaces it).
void PlayOnce(SkeletonGraphic& skeleton, int index, std::function<void()> done);

// Plays `first` once, then `then` looping, unless something else was started meanwhile.
void PlayThenLoop(SkeletonGraphic& skeleton, int first, int then);

// The skeleton's named events, for as long as the subscription lives (and the node exists).
Subscription OnSkeletonEvent(SkeletonGraphic& skeleton, std::function<void(const std::string&)> handler);

}  // namespace engine
