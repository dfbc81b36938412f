/*
 * Collects the fruits and the hint elements from the window's node, and passes DestroyKnife on to
 * the shared cocktail fruit helper.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailView.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void SecondWindowClearFruitCocktailView::BindElements() {
    fruits = CocktailFruitViews::Fruits(GetNode(), "fruits");
    hint = CocktailHintElements::Of(GetNode(), true);
}

void SecondWindowClearFruitCocktailView::DestroyKnife() { CocktailFruitViews::DestroyKnife(); }

}  // namespace MiniGames::Ui::MiniGames::Coctail
