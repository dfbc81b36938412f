/*
 * Stores three separate flags that are read through const references and written through one
 * setter each. Setting one leaves the other two as they were, so several can be true at once.
 */
#pragma once
#include "MiniGames/Systems/IIcecreamChangeSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class IcecreamChangeSystem : public IIcecreamChangeSystem {
public:
    using Interfaces = engine::di::InterfaceList<IIcecreamChangeSystem>;

    const engine::ObservableValue<bool>& Chocolate() const override { return _chocolate; }
    const engine::ObservableValue<bool>& Stawberry() const override { return _stawberry; }
    const engine::ObservableValue<bool>& Clear() const override { return _clear; }

    void ChocolateChange(bool value) override { _chocolate.Set(value); }
    void StawberryChange(bool value) override { _stawberry.Set(value); }
    void ClearChange(bool value) override { _clear.Set(value); }

private:
    // All three start false, including the clear flag, which no other setter touches.
    engine::ObservableValue<bool> _chocolate{false};
    engine::ObservableValue<bool> _stawberry{false};
    engine::ObservableValue<bool> _clear{false};
};

}  // namespace MiniGames::Systems
