/*
 * Gathers the melon-ball template's elements and passes the canvas scale and the knife removal on
 * for the controller. BindElements must have run before the getters are used, as their pointers
 * start out null.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondWatermelon/SecondWindowWatermelonView.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void SecondWindowWatermelonView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }
void SecondWindowWatermelonView::DestroyKnife() { CocktailFruitViews::DestroyKnife(); }

void SecondWindowWatermelonView::BindElements() {
    watermelonSkeleton = Require<engine::SkeletonGraphic>("watermelonSkeleton");
    watermelonBowlSkeleton = Require<engine::SkeletonGraphic>("watermelonBowlSkeleton");
    // The two zones are looked up but not kept, since the controller tells them apart by contact
    // name. "Watermelon" is the zone, while "watermelon" below is the ball in the spoon.
    RequireNode("Watermelon");
    RequireNode("Bowl");
    spoon = Require<engine::Image>("spoon");
    watermelon = &RequireNode("watermelon");
    hint = CocktailHintElements::Of(GetNode(), true);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
