#pragma once
#include <vector>

#include "Tessel/Interfaces/IUiElement.h"
#include "Tessel/Models/UiControllerState.h"

namespace Tessel {

class IUiController {
public:
    virtual ~IUiController() = default;
    virtual bool IsActive() const = 0;
    virtual bool InFocus() const = 0;
    // Pushes a state and makes it current; ProcessStateOrder / ProcessState apply it.
    virtual void SetState(const UiControllerState& state) = 0;
    virtual void ProcessStateOrder() = 0;
    virtual void ProcessState() = 0;
    // Returns to the state before the last SetState (or the hidden default).
    virtual void Back() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

}  // namespace Tessel
