/*
 * Stores the chosen ingredient number for later steps to read or watch.
 */
#pragma once
// One per burger scene; starts at 0 (the cutlet).
#include "MiniGames/Systems/IBurgerIngredientSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class BurgerIngredientSystem : public IBurgerIngredientSystem {
public:
    using Interfaces = engine::di::InterfaceList<IBurgerIngredientSystem>;

    const engine::ObservableValue<int>& Ingredient() const override { return _ingredient; }
    // The number is stored without a range check, so the caller must keep to the strip's 0 to 5.
    void SelectIngredient(int value) override { _ingredient.Set(value); }

private:
    engine::ObservableValue<int> _ingredient{0};
};

}  // namespace MiniGames::Systems
