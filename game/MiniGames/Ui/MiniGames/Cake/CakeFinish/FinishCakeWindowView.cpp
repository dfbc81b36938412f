/*
 * Looks up the finish step's nodes and throws if the template lacks what the controllers later
 * index without checks.
 */
#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowView.h"

#include <stdexcept>

#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Cake {

void FinishCakeWindowView::BindElements() {
    cakePoints = RequireNodes("cakePoints");
    // FiveCakeWindowController::HandlerBtnNext indexes these points by cupcake, so a missing one
    // has to stop the step here.
    if (cakePoints.size() != size_t(Systems::ICakePutSystem::kCupcakes))
        throw std::runtime_error("[FinishCakeWindowView] needs a point for each of four cupcakes");
    skeletonAnimal = Require<engine::SkeletonGraphic>("skeletonAnimal");
    animationsAnimal = skeletonAnimal->animationNames;
    if (animationsAnimal.size() < 2) throw std::runtime_error("[FinishCakeWindowView] skeletonAnimal needs two animations");
}

}  // namespace MiniGames::Ui::MiniGames::Cake
