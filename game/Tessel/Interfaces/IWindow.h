#pragma once
// A named group of controller and view pairs that the window stack pushes and pops.
#include <string>
#include <vector>

#include "Tessel/Interfaces/IUiElement.h"
#include "Tessel/Models/UiWindowState.h"

namespace Tessel {

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual std::string Name() const = 0;
    virtual void SetState(const UiWindowState& state) = 0;
    virtual void Back() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

}  // namespace Tessel
