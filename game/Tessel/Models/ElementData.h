#pragma once
#include <string>

#include "Tessel/Interfaces/IUiElement.h"

namespace Tessel {

// One addressable element of a window, under its name.
struct ElementData {
    explicit ElementData(IUiElement* element) : Name(element->Name()), Element(element) {}
    std::string Name;
    IUiElement* Element;
};

}  // namespace Tessel
