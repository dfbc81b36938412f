#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowView.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Burger {

BurgerFirstWindowView::BurgerFirstWindowView() = default;

void BurgerFirstWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void BurgerFirstWindowView::BindElements() {
    saltAnim = Require<engine::SkeletonGraphic>("saltAnim");
    animationsSalt = saltAnim->animationNames;
    maskSalt = RequireNodes("maskSalt");
    sugar = Require<engine::Image>("sugar");
    sugarParticle = Require<engine::ParticleEmitter>("sugarParticle");
    waterAnim = Require<engine::SkeletonGraphic>("waterAnim");
    waterAnimations = waterAnim->animationNames;
    masWater = RequireNodes("masWater");
    waterPoint = &RequireNode("waterPoint");
    eggsAnim = RequireList<engine::SkeletonGraphic>("eggsAnim");
    eggsAnimations = eggsAnim.front()->animationNames;
    maskEggs = RequireNodes("maskEggs");
    eggsPoint = &RequireNode("eggsPoint");
    butter = Require<engine::Image>("butter");
    maskButter = RequireNodes("maskButter");
    pointButter = &RequireNode("pointButter");
    butterWrapper = &RequireNode("butterWrapper");
    halfButter = Require<engine::Image>("halfButter");
    spoonAnim = Require<engine::SkeletonGraphic>("spoonAnim");
    animationsSpoon = spoonAnim->animationNames;
    maskSpoonOrFlour = RequireNodes("maskSpoonOrFlour");
    pointSpoon = &RequireNode("pointSpoon");
    circleBG = &RequireNode("circleBG");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Burger
