#pragma once
// Asks the parents' gate to test the adult. Whatever guards an outward action fires it and acts
// only when `Success` is called with true. Declared optional-subscriber: until a gate listens,
// firing it is silent and nothing is called back.
#include <functional>

namespace Core::ParentsMath {

struct SignalOpenParentsMathWindow {
    std::function<void(bool passed)> Success;
};

}  // namespace Core::ParentsMath
