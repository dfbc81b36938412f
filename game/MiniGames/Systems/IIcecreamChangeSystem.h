#pragma once
// Three flags the ice-cream scene keeps for its flavours; bound with the scene, read by no step yet.
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Systems {

class IIcecreamChangeSystem {
public:
    virtual ~IIcecreamChangeSystem() = default;

    virtual const engine::ObservableValue<bool>& Chocolate() const = 0;
    virtual const engine::ObservableValue<bool>& Stawberry() const = 0;
    virtual const engine::ObservableValue<bool>& Clear() const = 0;

    virtual void ChocolateChange(bool value) = 0;
    virtual void StawberryChange(bool value) = 0;
    virtual void ClearChange(bool value) = 0;
};

}  // namespace MiniGames::Systems
