/*
 * Answers every question about a fruit's route from one constant table, searched by enum value; a
 * lookup by text first converts the name to that value.
 */
#include "MiniGames/Coctail/IngredientFruit/FruitRoute.h"

#include <array>

namespace MiniGames::Coctail {

namespace {
using F = IngredientFruit;
using G = ECocktailMiniGame;
using C = EDrinkColor;

// Rows are found by their fruit, so their order is free. The slicing index is separate from the
// enum number: Pear is 3 in the enum but 1 here.
constexpr std::array<FruitRoute, 8> kRoutes{{
    {F::Qiwi, true, C::Green, "qiwi", G::Slicing, 0},
    {F::Pear, false, C::Green, "pear", G::Slicing, 1},
    {F::Peach, true, C::Yellow, "peach", G::Slicing, 2},
    {F::Banana, true, C::Yellow, "banana", G::Slicing, 3},
    {F::Strawberry, false, C::Red, "strawberry", G::Dish, -1},
    {F::Orange, true, C::Yellow, "orange", G::Dish, -1},
    {F::Blueberry, false, C::Violet, "blueberry", G::Dish, -1},
    {F::Watermelon, true, C::Red, "watermelon", G::MelonBalls, -1},
}};
}  // namespace

const FruitRoute& RouteOf(IngredientFruit fruit) {
    for (const auto& route : kRoutes)
        if (route.fruit == fruit) return route;
    return kRoutes[0];  // unreachable: every member has its row
}

// Takes the exact member name: "Pear" finds a route, while the skin text "pear" gives none.
std::optional<FruitRoute> RouteOf(std::string_view fruitName) {
    auto fruit = IngredientFruitFromName(fruitName);
    if (!fruit) return std::nullopt;
    return RouteOf(*fruit);
}

std::string_view DrinkColorName(EDrinkColor color) {
    switch (color) {
        case C::Violet: return "violet";
        case C::Red: return "red";
        case C::Yellow: return "yellow";
        case C::Green: return "green";
    }
    return {};
}

}  // namespace MiniGames::Coctail
