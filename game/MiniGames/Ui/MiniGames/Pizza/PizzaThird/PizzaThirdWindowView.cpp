/*
 * Looks up the step's elements by node name and stores the pointers that the controller reads
 * through the getters. Animation lists are checked here because the controller plays animations by
 * position, so a template with too few fails while binding and not in the middle of play.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowView.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

// OnDrag divides by this value, so it has to be read before the first drag; until then it is 1.
void PizzaThirdWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void PizzaThirdWindowView::BindElements() {
    for (engine::Node* bottle : RequireNodes("animSouce")) {
        auto* skeleton = bottle->GetComponent<engine::SkeletonGraphic>();
        // The node's name goes into the message because several bottles share the one list.
        if (!skeleton) throw std::runtime_error("[PizzaThirdWindowView] " + bottle->Name() + " is no skeleton");
        animSouce.push_back(skeleton);
    }
    // Only the first bottle's list is kept and checked, so the others are expected to be laid out
    // alike. front() needs at least one bottle.
    animationsSouce = animSouce.front()->animationNames;
    if (animationsSouce.size() < 3) throw std::runtime_error("[PizzaThirdWindowView] a bottle needs three animations");
    animSouceOnFlour = Require<engine::SkeletonGraphic>("animSouceOnFlour");
    animationsSouceOnFlour = animSouceOnFlour->animationNames;
    // Position 0 is the spreading and position 1 the loop that follows it.
    if (animationsSouceOnFlour.size() < 2)
        throw std::runtime_error("[PizzaThirdWindowView] animSouceOnFlour needs two animations");
    pointSouce = &RequireNode("pointSouce");
    easter = &RequireNode("easter");
    // The node is called pointerCheeseEraser, while its getter is PointCheeseEraser.
    pointerCheeseEraser = &RequireNode("pointerCheeseEraser");
    scrollbarCheese = Require<engine::Scrollbar>("scrollbarCheese");
    cheeseParticle = Require<engine::ParticleEmitter>("cheeseParticle");
    cheeseOnPizzaFirst = Require<engine::Image>("cheeseOnPizzaFirst");
    cheeseOnPizzaHalf = Require<engine::Image>("cheeseOnPizzaHalf");
    cheeseOnPizza = Require<engine::Image>("cheeseOnPizza");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
