/*
 * Collects the dough, its button and the hint's parts by node name under the step's root.
 */
#include "MiniGames/General/BunShaping/BunShapingElements.h"

#include "MiniGames/General/StepFlow/NextStep.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::General {

BunShapingElements BunShapingElements::Find(const engine::Node& root) {
    BunShapingElements e;
    e.btnDough = RequireElement<engine::Button>(root, "btnDough");
    e.doughSkeleton = RequireElement<engine::SkeletonGraphic>(root, "doughSkeleton");
    // This is a copy, so a later change to the skeleton's list does not reach it; the skeleton
    // must be found first.
    e.doughAnimations = e.doughSkeleton->animationNames;
    e.btnTutorial = RequireElement<engine::Button>(root, "btnTutorial");
    e.btnCloseTutorial = RequireElement<engine::Button>(root, "btnCloseTutorial");
    e.windowTutorial = &RequireElement(root, "windowTutorial");
    return e;
}

}  // namespace MiniGames::General
