#pragma once
// "4+7=": two operands from 1 to 9, so that an adult answers at a glance and a small child
// who cannot add yet is unlikely to guess.
#include "Core/ParentsMath/IMathLock.h"
#include "engine/di/Roles.h"

namespace Core::ParentsMath {

class IntegerAdditionMathLock : public IMathLock<int> {
public:
    using Interfaces = engine::di::InterfaceList<IMathLock<int>>;

    IntegerAdditionMathLock() { Reset(); }
    std::string Equation() const override;
    int Answer() const override { return _leftOp + _rightOp; }
    void Reset() override;

private:
    int _leftOp = 1;
    int _rightOp = 1;
};

}  // namespace Core::ParentsMath
