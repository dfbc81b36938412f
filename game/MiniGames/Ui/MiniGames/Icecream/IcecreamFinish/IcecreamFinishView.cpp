/*
 * Binds the pedestal point and the animal, and refuses an animal with fewer than two animations,
 * since the finish plays entries 0 and 1 by index.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishView.h"

#include <stdexcept>

#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void IcecreamFinishView::BindElements() {
    point = &RequireNode("point");
    skeletonAnimal = Require<engine::SkeletonGraphic>("skeletonAnimal");
    animationsAnimal = skeletonAnimal->animationNames;
    if (animationsAnimal.size() < 2)
        throw std::runtime_error("[IcecreamFinishView] skeletonAnimal needs two animations");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
