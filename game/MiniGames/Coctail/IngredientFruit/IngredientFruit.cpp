/*
 * Converts fruits to their names and back; both directions use the one switch, so the texts cannot
 * drift apart.
 */
#include "MiniGames/Coctail/IngredientFruit/IngredientFruit.h"

namespace MiniGames::Coctail {

std::string_view IngredientFruitName(IngredientFruit fruit) {
    switch (fruit) {
        case IngredientFruit::Qiwi: return "Qiwi";
        case IngredientFruit::Banana: return "Banana";
        case IngredientFruit::Peach: return "Peach";
        case IngredientFruit::Pear: return "Pear";
        case IngredientFruit::Orange: return "Orange";
        case IngredientFruit::Watermelon: return "Watermelon";
        case IngredientFruit::Strawberry: return "Strawberry";
        case IngredientFruit::Blueberry: return "Blueberry";
    }
    return {};
}

// The comparison is case-sensitive, so "qiwi" finds nothing. A new member must also be added to
// kAllIngredientFruits, or its name will not be recognised here.
std::optional<IngredientFruit> IngredientFruitFromName(std::string_view name) {
    for (IngredientFruit fruit : kAllIngredientFruits)
        if (IngredientFruitName(fruit) == name) return fruit;
    return std::nullopt;
}

}  // namespace MiniGames::Coctail
