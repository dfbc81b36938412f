#pragma once
// Which dough-based game the current scene belongs to, so shared windows (the loading
// refresh screen) can pick that game's picture. One instance per scene that binds it.
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Service {

class ISelectMiniGamesService {
public:
    virtual ~ISelectMiniGamesService() = default;

    virtual const engine::ObservableValue<bool>& IsCake() const = 0;
    virtual const engine::ObservableValue<bool>& IsBurger() const = 0;
    virtual const engine::ObservableValue<bool>& IsHotDog() const = 0;
    virtual const engine::ObservableValue<bool>& IsIcecream() const = 0;

    virtual void SelectCake(bool value) = 0;
    virtual void SelectBurger(bool value) = 0;
    virtual void SelectHotDog(bool value) = 0;
    virtual void SelectIcecream(bool value) = 0;
    // Assigns `value` to all four flags, in the order cake, burger, hot dog, ice cream.
    virtual void ResetSelect(bool value) = 0;
};

}  // namespace MiniGames::Service
