/*
 * Binds the mixing step's ingredients, masks, bowl, spoon and hint by node name. The controller
 * then lends these elements, and the state kept in the view, to its gestures by address, so the
 * view has to live as long as they do.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowView.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

IcecreamFirstWindowView::IcecreamFirstWindowView() = default;

// Kept apart from binding: the controller calls it at the start of Initialize, before it builds
// the gestures that share this state.
void IcecreamFirstWindowView::SettingsScaleFactor() { state.scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void IcecreamFirstWindowView::BindElements() {
    sugar = Require<engine::Image>("sugar");
    sugarParticle = Require<engine::ParticleEmitter>("sugarParticle");
    vanilla = Require<engine::Image>("vanilla");
    vanillaParticle = Require<engine::ParticleEmitter>("vanillaParticle");
    maskVanilla = RequireNodes("maskVanilla");
    waterAnim = Require<engine::SkeletonGraphic>("waterAnim");
    // Read from the skeleton just bound, so the order of these two lines matters.
    waterAnimations = waterAnim->animationNames;
    waterPoint = &RequireNode("waterPoint");
    masWater = RequireNodes("masWater");
    butter = Require<engine::Image>("butter");
    maskButter = RequireNodes("maskButter");
    pointButter = &RequireNode("pointButter");
    butterWrapper = &RequireNode("butterWrapper");
    halfButter = Require<engine::Image>("halfButter");
    circleBG = &RequireNode("circleBG");
    // Despite its name this is an Image, so it is moved as a picture and has no animation list.
    spoonSkeleton = Require<engine::Image>("spoonSkeleton");
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    // The controller plays entries by fixed index up to 8, so the list needs at least nine, in
    // that order.
    animationsBowl = bowlAnim->animationNames;
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
