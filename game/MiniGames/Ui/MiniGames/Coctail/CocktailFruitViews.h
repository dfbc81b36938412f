#pragma once
// What the cocktail's preparation and dish windows share: their fruits (fruits0, fruits1, …
// of the template, each an IngredientFruitCount with its skeleton), finding the chosen one,
// and removing a knife the slicing game may have left in play.
#include <string>
#include <vector>

#include "MiniGames/Service/ISelectFruitService.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"

namespace engine {
class Node;
}

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Coctail {

struct CocktailFruitViews {
    // The IngredientFruitCount of every node field0, field1, … below root; throws when one lacks it.
    static std::vector<::MiniGames::Coctail::IngredientFruitCount*> Fruits(const engine::Node& root,
                                                                           const std::string& field);
    // The fruit being prepared now: the first fruit until the first mini-game ended, then the
    // second; null when it is not among `fruits`.
    static ::MiniGames::Coctail::IngredientFruitCount* Current(
        const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& fruits,
        const ::MiniGames::Service::ISelectFruitService& selectFruitService,
        const ::MiniGames::Service::ISelectMiniGamesCocktailService& selectMiniGamesCocktailService);
    // Destroys the first node tagged "Knife" in the scene, if there is one.
    static void DestroyKnife();
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
