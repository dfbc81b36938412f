#pragma once
// The burger's main ingredient, chosen while frying and stacked while assembling: its number
// in the frying step's strip (0 cutlet, 1 steak, 2 fish cutlet, 3 fish, 4 egg, 5 bacon).
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Systems {

class IBurgerIngredientSystem {
public:
    virtual ~IBurgerIngredientSystem() = default;
    virtual const engine::ObservableValue<int>& Ingredient() const = 0;
    virtual void SelectIngredient(int value) = 0;
};

}  // namespace MiniGames::Systems
