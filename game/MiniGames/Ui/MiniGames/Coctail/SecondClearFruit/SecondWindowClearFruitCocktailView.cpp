#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailView.h"

#include "MiniGames/Ui/MiniGames/Coctail/CocktailFruitViews.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void SecondWindowClearFruitCocktailView::BindElements() {
    fruits = CocktailFruitViews::Fruits(GetNode(), "fruits");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

void SecondWindowClearFruitCocktailView::DestroyKnife() { CocktailFruitViews::DestroyKnife(); }

}  // namespace MiniGames::Ui::MiniGames::Coctail
