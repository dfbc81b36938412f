/*
 * Keeps the two chosen fruit names in observable members, handed out as const references so that
 * callers change them through the setters. Names are stored unchecked, and nothing here stops both
 * from being the same fruit.
 */
#pragma once
#include "MiniGames/Service/ISelectFruitService.h"
#include "engine/di/Roles.h"

namespace MiniGames::Service {

class SelectFruitService : public ISelectFruitService {
public:
    using Interfaces = engine::di::InterfaceList<ISelectFruitService>;

    const engine::ObservableValue<std::string>& FruitFirst() const override { return _fruitFirst; }
    const engine::ObservableValue<std::string>& FruitSecond() const override { return _fruitSecond; }
    void SelectFirstFruit(std::string value) override { _fruitFirst.Set(std::move(value)); }
    void SelectSecondFruit(std::string value) override { _fruitSecond.Set(std::move(value)); }

private:
    engine::ObservableValue<std::string> _fruitFirst;
    engine::ObservableValue<std::string> _fruitSecond;
};

}  // namespace MiniGames::Service
