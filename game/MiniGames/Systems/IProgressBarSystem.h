#pragma once
// A running total that callers add amounts to.
#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Systems {

class IProgressBarSystem {
public:
    virtual ~IProgressBarSystem() = default;
    virtual const engine::ObservableValue<float>& SliderValue() const = 0;
    // Adds `value` (negative lowers it); subscribers hear only when the total changes.
    virtual void SliderCount(float value) = 0;
};

}  // namespace MiniGames::Systems
