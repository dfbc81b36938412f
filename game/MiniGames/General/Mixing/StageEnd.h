#pragma once
// The end of a mixing stage: the stage counter moves on, the next stage's masks lift (a copy of
// each lifts and fades as a small flourish), and the finished element, when one is given with
// its list, stops catching the pointer and loops `animations[value]` (an entry outside the list
// is logged).
#include <string>
#include <vector>

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::General::Mixing {

void OffMaskNextStage(int& stage, engine::SkeletonGraphic* anim, const std::vector<engine::Node*>& masks,
                      const std::vector<std::string>* animations = nullptr, int value = 0);

// Only the masks, without a stage change.
void LiftMasks(const std::vector<engine::Node*>& masks);

}  // namespace MiniGames::General::Mixing
