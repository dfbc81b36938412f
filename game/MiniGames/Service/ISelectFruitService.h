#pragma once
// The two fruits the child chose for the drink, as IngredientFruit member names ("Pear");
// empty until chosen. One instance per cocktail scene.
#include <string>

#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Service {

class ISelectFruitService {
public:
    virtual ~ISelectFruitService() = default;

    virtual const engine::ObservableValue<std::string>& FruitFirst() const = 0;
    virtual const engine::ObservableValue<std::string>& FruitSecond() const = 0;

    virtual void SelectFirstFruit(std::string value) = 0;
    virtual void SelectSecondFruit(std::string value) = 0;
};

}  // namespace MiniGames::Service
