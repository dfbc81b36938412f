/*
 * Binds the scene elements of the pouring step and checks at bind time that the animation lists
 * and fruit components are big enough for the controller's counters. The controller indexes these
 * lists without checks of its own, so a short list fails here with a message instead of in the
 * middle of a pour.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowView.h"

#include <stdexcept>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Icecream {

namespace {
// The bowl needs its idle entry and three pours each followed by its rest; the container
// three receptions and its rest.
constexpr size_t kBowlEntries = 7;
// The controller plays entries 0 to 2 for the pours and 3 for the rest, so the highest index is 3.
constexpr size_t kContainerEntries = 4;
}  // namespace

// Must be called before scaleFactor is relied on; the controller does so first in its Initialize.
void IcecreamSecondWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void IcecreamSecondWindowView::BindElements() {
    bowlSkeleton = Require<engine::SkeletonGraphic>("bowlSkeleton");
    bowlAnimations = bowlSkeleton->animationNames;
    // The third pour plays entry 5 and then rests on 6, so six names would be one too few. Extra
    // entries are accepted.
    if (bowlAnimations.size() < kBowlEntries)
        throw std::runtime_error("[IcecreamSecondWindowView] bowlSkeleton needs seven animations");
    containerSkeleton = Require<engine::SkeletonGraphic>("containerSkeleton");
    containerAnimations = containerSkeleton->animationNames;
    if (containerAnimations.size() < kContainerEntries)
        throw std::runtime_error("[IcecreamSecondWindowView] containerSkeleton needs four animations");
    pointStartBowl = &RequireNode("pointStartBowl");
    pointStartBowlAnimation = &RequireNode("pointStartBowlAnimation");
    pointStartContainer = &RequireNode("pointStartContainer");
    pointIngredient = &RequireNode("pointIngredient");
    pointChocolate = &RequireNode("pointChocolate");
    cherry = &RequireNode("cherry");
    orange = &RequireNode("orange");
    cherrySkeleton = Require<engine::SkeletonGraphic>("cherrySkeleton");
    orangeSkeleton = Require<engine::SkeletonGraphic>("orangeSkeleton");
    // The order is fixed: the controller takes entry 0 for the cherry and entry 1 for the orange,
    // so swapping them would pair each fruit's picture with the other's swipe count. The list is
    // appended to, so binding twice would leave four entries.
    for (engine::SkeletonGraphic* fruit : {cherrySkeleton, orangeSkeleton}) {
        auto* count = fruit->GetNode().GetComponent<::MiniGames::Coctail::IngredientFruitCount>();
        // The null test comes first, so Fits is asked only of a component that exists; either
        // failure stops the binding.
        if (!count || !count->Fits())
            throw std::runtime_error("[IcecreamSecondWindowView] " + fruit->GetNode().Name() +
                                     " needs an IngredientFruitCount that fits its animations");
        fruits.push_back(count);
    }
    // This node is the tool the grater moves, while the scrollbar bound next is the handle that
    // takes the strokes.
    eraser = &RequireNode("eraser");
    scrollbarChocolate = Require<engine::Scrollbar>("scrollbarChocolate");
    chocolateParticle = Require<engine::ParticleEmitter>("chocolateParticle");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
