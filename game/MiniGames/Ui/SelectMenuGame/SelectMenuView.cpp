/*
 * Binds the view's members to named elements of its node, so the carousel controller works with
 * ready pointers. The text lookups may find nothing and leave null.
 */
#include "MiniGames/Ui/SelectMenuGame/SelectMenuView.h"

#include <stdexcept>
#include <string>

namespace MiniGames::Ui::SelectMenuGame {

void SelectMenuView::BindElements() {
    // Without the clear, a repeated bind would append another six pointers behind the old ones.
    buttonGame.clear();
    for (int i = 0; i < kDishCount; ++i) buttonGame.push_back(Require<engine::Button>("buttonGame" + std::to_string(i)));
    // Probes buttonGame6, one past the last bound index 5.
    if (Element("buttonGame" + std::to_string(kDishCount)))
        throw std::runtime_error("[SelectMenuView] " + GetNode().Name() + " has more than six dish buttons");
    nextButton = Require<engine::Button>("nextButton");
    prevButton = Require<engine::Button>("prevButton");
    homeButton = Require<engine::Button>("homeButton");
    pizza = Find<engine::Text>("pizza");
    cake = Find<engine::Text>("cake");
    cocktail = Find<engine::Text>("cocktail");
    icecream = Find<engine::Text>("icecream");
    burger = Find<engine::Text>("burger");
    hotdog = Find<engine::Text>("hotdog");
    moreGames = Find<engine::Text>("moreGames");
}

}  // namespace MiniGames::Ui::SelectMenuGame
