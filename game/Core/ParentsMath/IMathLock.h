#pragma once
// The question behind the parents' gate.
#include <string>

namespace Core::ParentsMath {

template <class T>
class IMathLock {
public:
    virtual ~IMathLock() = default;
    virtual std::string Equation() const = 0;
    virtual T Answer() const = 0;
    // Draws a new question.
    virtual void Reset() = 0;
};

}  // namespace Core::ParentsMath
