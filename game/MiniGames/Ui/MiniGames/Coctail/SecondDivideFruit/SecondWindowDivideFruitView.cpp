/*
 * Fills the fruit list and the hint from the window's node through the shared cocktail helpers,
 * which also do the work of DestroyKnife.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondDivideFruit/SecondWindowDivideFruitView.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void SecondWindowDivideFruitView::BindElements() {
    fruits = CocktailFruitViews::Fruits(GetNode(), "fruits");
    hint = CocktailHintElements::Of(GetNode());
}

void SecondWindowDivideFruitView::DestroyKnife() { CocktailFruitViews::DestroyKnife(); }

}  // namespace MiniGames::Ui::MiniGames::Coctail
