/*
 * Ties the type names written in templates to the FromJson functions that build the components, so
 * it has to run before a template using them is read. IngredientFruitBase is the exception: it
 * registers through its own Register.
 */
#include "MiniGames/Coctail/CocktailComponents.h"

#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "MiniGames/Coctail/FruitNinja/IngredientFruitNinja.h"
#include "MiniGames/Coctail/FruitNinja/IngredientPiece.h"
#include "MiniGames/Coctail/FruitNinja/IngredientSpawner.h"
#include "MiniGames/Coctail/FruitNinja/Knife.h"
#include "MiniGames/Coctail/FruitNinja/KnifeTrail.h"
#include "MiniGames/Coctail/GetNameSkinCoctail.h"
#include "MiniGames/Coctail/IngredientFruit/IngredientFruitBase.h"
#include "engine/scene/ComponentRegistry.h"

namespace MiniGames::Coctail {

void RegisterCocktailComponents() {
    IngredientFruitBase::Register();
    // Each string must match the template's "type" letter for letter, and a new component with a
    // FromJson needs its own line here.
    engine::ComponentRegistry::Register("IngredientFruitFront", IngredientFruitFront::FromJson);
    engine::ComponentRegistry::Register("IngredientFruitNinja", IngredientFruitNinja::FromJson);
    engine::ComponentRegistry::Register("IngredientPiece", IngredientPiece::FromJson);
    engine::ComponentRegistry::Register("IngredientSpawner", IngredientSpawner::FromJson);
    engine::ComponentRegistry::Register("Knife", Knife::FromJson);
    engine::ComponentRegistry::Register("KnifeTrail", KnifeTrail::FromJson);
    engine::ComponentRegistry::Register("GetNameSkinCoctail", GetNameSkinCoctail::FromJson);
}

}  // namespace MiniGames::Coctail
