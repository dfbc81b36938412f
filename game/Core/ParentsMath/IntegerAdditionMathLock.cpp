/*
 * Formats the sum question from two stored operands; a reset replaces both, so question and answer
 * must be read between resets.
 */
#include "Core/ParentsMath/IntegerAdditionMathLock.h"

#include "engine/platform/Random.h"

namespace Core::ParentsMath {

std::string IntegerAdditionMathLock::Equation() const {
    return std::to_string(_leftOp) + "+" + std::to_string(_rightOp) + "=";
}

void IntegerAdditionMathLock::Reset() {
    _leftOp = engine::Random::Range(1, 10);
    _rightOp = engine::Random::Range(1, 10);
}

}  // namespace Core::ParentsMath
