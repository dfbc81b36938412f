#pragma once
// Small pieces the mixing steps of the pizza, burger, cake and ice cream share: trigger and
// skeleton-event listeners as subscriptions, "play once then loop", and the lifting of a
// stage's masks. The steps' rules themselves live in each game's own controller.
#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {
struct PointerEventData;
class Node;
class SkeletonGraphic;
struct Contact2D;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Mixing {

enum class Trigger { Enter, Exit };

// A trigger listener on the node's collider, removed when the subscription ends (if the node
// still exists by then). A node without a collider is a broken template: throws.
engine::Subscription OnTrigger(engine::Node& node, Trigger kind, std::function<void(const engine::Contact2D&)> handler);

// Named events of a skeleton, for as long as the subscription lives.
engine::Subscription OnSkeletonEvent(engine::SkeletonGraphic& skeleton, std::function<void(const std::string&)> fn);

// Plays `first` once, then `then` looping, unless something else was started meanwhile.
void PlayThenLoop(engine::SkeletonGraphic& skeleton, int first, int then);

// Plays an entry once and runs `done` when it completes (not when it is replaced).
void PlayOnce(engine::SkeletonGraphic& skeleton, int index, std::function<void()> done);

// Sets the animation named by `animations[value]`; an index outside the list is logged.
void PlayNamed(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& animations, int value, bool loop,
               const char* reporter);

// Deactivates the masks; a copy of each lifts and fades as a small flourish.
void LiftMasks(const std::vector<engine::Node*>& masks);

// This frame's vertical movement of every finger that moved, in screen pixels. Pointer events
// are dispatched before the touch list is rebuilt, so during a drag the list may still hold the
// previous frame; then the dragging finger's own movement stands in (with multi-touch off it is
// the only finger there is).
std::vector<float> FrameStrokes(const engine::PointerEventData& e);

// Keeps "over the bowl" true while the shaker is inside any of the bowl's two zones, which
// overlap: leaving one while still in the other must not count as leaving the bowl.
struct BowlZones {
    int inside = 0;
    static bool IsBowl(const std::string& name) { return name == "Bowl" || name == "SaltColider"; }
    // True when this contact changes nothing outside (entering a second zone, leaving one of two).
    bool Enter() { return ++inside > 1; }
    bool Exit() {
        if (inside > 0) --inside;
        return inside > 0;
    }
};

}  // namespace MiniGames::Ui::MiniGames::Mixing
