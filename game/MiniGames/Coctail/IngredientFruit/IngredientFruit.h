#pragma once
// The cocktail's fruits. Their names are used everywhere as strings (the chosen fruits, the
// skins in the blender, analytics), so the text of a member is part of the game's data.
#include <array>
#include <optional>
#include <string_view>

namespace MiniGames::Coctail {

enum class IngredientFruit : int {
    Qiwi = 0,
    Banana = 1,
    Peach = 2,
    Pear = 3,
    Orange = 4,
    Watermelon = 5,
    Strawberry = 6,
    Blueberry = 7,
};

inline constexpr std::array<IngredientFruit, 8> kAllIngredientFruits{
    IngredientFruit::Qiwi,   IngredientFruit::Banana,     IngredientFruit::Peach,      IngredientFruit::Pear,
    IngredientFruit::Orange, IngredientFruit::Watermelon, IngredientFruit::Strawberry, IngredientFruit::Blueberry};

// "Qiwi", "Banana" …; empty for a number that is no member.
std::string_view IngredientFruitName(IngredientFruit fruit);
// The member of that exact name.
std::optional<IngredientFruit> IngredientFruitFromName(std::string_view name);

}  // namespace MiniGames::Coctail
