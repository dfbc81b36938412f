#pragma once
// Where each cocktail fruit goes after it is chosen: whether it is peeled or cut open first,
// the colour it gives the drink, its picture in the blender and the mini-game that prepares it.
#include <optional>
#include <string_view>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruit.h"

namespace MiniGames::Coctail {

enum class ECocktailMiniGame { Slicing, Dish, MelonBalls };
enum class EDrinkColor { Violet, Red, Yellow, Green };

struct FruitRoute {
    IngredientFruit fruit;
    bool needsPreparing;    // peeled, pitted or cut open in the preparation window first
    EDrinkColor color;
    std::string_view skin;  // its picture in the blender, after "1/" or "2/"
    ECocktailMiniGame miniGame;
    int slicingIndex;       // entry of the slicing window's fruit templates; -1 for other games
};

const FruitRoute& RouteOf(IngredientFruit fruit);
// The route of a fruit named like IngredientFruitName; none for any other text.
std::optional<FruitRoute> RouteOf(std::string_view fruitName);

// "violet", "red", "yellow", "green".
std::string_view DrinkColorName(EDrinkColor color);

}  // namespace MiniGames::Coctail
