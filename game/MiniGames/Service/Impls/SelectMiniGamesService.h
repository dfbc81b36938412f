/*
 * Keeps four independent flags for the chosen food, which callers watch through const references
 * and change through the setters. Nothing here makes the flags exclusive, so a caller that wants a
 * single choice calls ResetSelect(false) first and then selects one.
 */
#pragma once
#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "engine/di/Roles.h"

namespace MiniGames::Service {

class SelectMiniGamesService : public ISelectMiniGamesService {
public:
    using Interfaces = engine::di::InterfaceList<ISelectMiniGamesService>;

    const engine::ObservableValue<bool>& IsCake() const override { return _isCake; }
    const engine::ObservableValue<bool>& IsBurger() const override { return _isBurger; }
    const engine::ObservableValue<bool>& IsHotDog() const override { return _isHotDog; }
    const engine::ObservableValue<bool>& IsIcecream() const override { return _isIcecream; }

    void SelectCake(bool value) override;
    void SelectBurger(bool value) override;
    void SelectHotDog(bool value) override;
    void SelectIcecream(bool value) override;
    void ResetSelect(bool value) override;

private:
    // All four start false, so no food counts as selected until a setter runs.
    engine::ObservableValue<bool> _isCake{false};
    engine::ObservableValue<bool> _isBurger{false};
    engine::ObservableValue<bool> _isHotDog{false};
    engine::ObservableValue<bool> _isIcecream{false};
};

}  // namespace MiniGames::Service
