#pragma once
// Small pieces the mixing steps share: an entry of an animation list by name, the lifting of a
// stage's masks, and the bowl's two overlapping zones.
#include <string>
#include <vector>

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Mixing {

// Sets the animation named by `animations[value]`; an index outside the list is logged.
void PlayNamed(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& animations, int value, bool loop,
               const char* reporter);

// Deactivates the masks; a copy of each lifts and fades as a small flourish.
void LiftMasks(const std::vector<engine::Node*>& masks);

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
