#pragma once
// Registers the cocktail's component types with the template reader: IngredientFruitBase,
// IngredientFruitCount, IngredientFruitFront, IngredientFruitNinja, IngredientPiece,
// IngredientSpawner, Knife, KnifeTrail, GetNameSkinCoctail.
namespace MiniGames::Coctail {

void RegisterCocktailComponents();

}  // namespace MiniGames::Coctail
