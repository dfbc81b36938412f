/*
 * Binds the fruits, the two places in the jug and the hint, with one fresh drag state per fruit
 * under the same index.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FirstCocktail/FirstWindowCocktailView.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void FirstWindowCocktailView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void FirstWindowCocktailView::BindElements() {
    fruits = CocktailFruitViews::Fruits(GetNode(), "fruits");
    states.assign(fruits.size(), FruitState{});
    point1 = &RequireNode("point1");
    point2 = &RequireNode("point2");
    // Only checked for: the controller's DropZone names the jug itself, so no pointer is kept.
    RequireNode(kJug);
    hint = CocktailHintElements::Of(GetNode());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
