#pragma once
// What the bun-shaping views of the burger and the hot dog hold: the dough, the button over
// it, the dough's animation list (entry 2n - 1 the n-th stage, 2n the idle after it) and the
// hint. Found by node name in the step's template.
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::General {

struct BunShapingElements {
    engine::Button* btnDough = nullptr;
    engine::SkeletonGraphic* doughSkeleton = nullptr;
    std::vector<std::string> doughAnimations;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;

    static BunShapingElements Find(const engine::Node& root);
};

}  // namespace MiniGames::General
