/*
 * Looks up the rolling step's elements by node name and checks that the tortilla skeleton has
 * enough animations for the indices the controller plays.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowView.h"

#include "engine/animation/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void PizzaSecondWindowView::BindElements() {
    rollingPin = &RequireNode("rollingPin");
    scrollBar = Require<engine::Scrollbar>("scrollBar");
    doughNotReady = Require<engine::Image>("doughNotReady");
    rollinPinPos = &RequireNode("rollinPinPos");
    animTortilla = Require<engine::SkeletonGraphic>("animTortilla");
    animationsTortilla = animTortilla->animationNames;
    // The controller plays indices 1 and 2, so a list of two, whose last index is 1, is too short.
    // Checking here makes that fail at binding instead of midway through the step; only the count
    // is checked, not names or order.
    if (animationsTortilla.size() < 3)
        throw std::runtime_error("[PizzaSecondWindowView] animTortilla needs three animations");
    rollingPinSkeleton = Require<engine::Image>("rollingPinSkeleton");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
