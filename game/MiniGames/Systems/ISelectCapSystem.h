#pragma once
// The form the ice cream is served in, chosen once per ice-cream scene and read by the
// scooping, decorating and finish steps: 0 simple cone, 1 big cone, 2 carton, 3 glass.
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Systems {

class ISelectCapSystem {
public:
    virtual ~ISelectCapSystem() = default;

    virtual const engine::ObservableValue<int>& CountCap() const = 0;
    virtual void SelectCap(int value) = 0;
};

}  // namespace MiniGames::Systems
