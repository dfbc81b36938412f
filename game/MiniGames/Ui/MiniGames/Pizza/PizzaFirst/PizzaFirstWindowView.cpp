/*
 * Fills the view's element pointers by node name and copies the animation lists of its skeletons,
 * so that animations can be picked by index. One shared list serves both jugs, which is why
 * binding ends in an exception when their lists differ.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Pizza {

PizzaFirstWindowView::PizzaFirstWindowView() = default;

// Takes a snapshot of the main canvas's factor into the shared step state; if the canvas is
// rescaled later, this has to be called again.
void PizzaFirstWindowView::SettingsScaleFactor() { state.scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void PizzaFirstWindowView::BindElements() {
    oilAnim = Require<engine::SkeletonGraphic>("oilAnim");
    oilPoint = &RequireNode("oilPoint");
    waterAnim = Require<engine::SkeletonGraphic>("waterAnim");
    waterPoint = &RequireNode("waterPoint");
    // Both jugs play the same entries by index, so their lists must agree.
    waterOrOilAnimations = waterAnim->animationNames;
    // The comparison covers length, names and order: {"a", "b"} against {"b", "a"} throws too,
    // because index 0 would then mean a different animation on each jug.
    if (oilAnim->animationNames != waterOrOilAnimations)
        throw std::runtime_error("[PizzaFirstWindowView] oilAnim and waterAnim must list the same animations");
    maskWater = RequireNodes("maskWater");
    spoonAnim = Require<engine::SkeletonGraphic>("spoonAnim");
    // A copy, like the other animation lists here, so names changed on the skeleton afterwards do
    // not reach the view.
    animationsSpoon = spoonAnim->animationNames;
    maskSpoonOrFlour = RequireNodes("maskSpoonOrFlour");
    pointSpoon = &RequireNode("pointSpoon");
    saltAnim = Require<engine::SkeletonGraphic>("saltAnim");
    animationsSalt = saltAnim->animationNames;
    maskSalt = RequireNodes("maskSalt");
    shiver = Require<engine::Image>("shiver");
    shiverParticle = Require<engine::ParticleEmitter>("shiverParticle");
    maskShiver = RequireNodes("maskShiver");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    circleBG = &RequireNode("circleBG");
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
    flourInBowl = Require<engine::Image>("flourInBowl");
    saltInBowl = Require<engine::Image>("saltInBowl");
    yeastInBowl = Require<engine::Image>("yeastInBowl");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
