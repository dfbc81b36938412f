/*
 * Binds the place for the pizza and the cheering animal, and throws when the animal's list has
 * fewer than two entries.
 */
#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Pizza {

void FinishPizzaView::BindElements() {
    point3 = &RequireNode("point3");
    skeletonAnimal = Require<engine::SkeletonGraphic>("skeletonAnimal");
    animationsAnimal = skeletonAnimal->animationNames;
    if (animationsAnimal.size() < 2) throw std::runtime_error("[FinishPizzaView] skeletonAnimal needs two animations");
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
