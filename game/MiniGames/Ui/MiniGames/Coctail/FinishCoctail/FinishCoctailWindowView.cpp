/*
 * Looks up the two skeletons by their template names; until BindElements has run, both getters
 * return null.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FinishCoctail/FinishCoctailWindowView.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void FinishCoctailWindowView::BindElements() {
    skeletonCap = Require<engine::SkeletonGraphic>("skeletonCap");
    skeletonAnimal = Require<engine::SkeletonGraphic>("skeletonAnimal");
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
