#pragma once
// The addressable elements of one window, by name.
#include <map>
#include <string>
#include <vector>

#include "Tessel/Models/ElementData.h"

namespace Tessel {

class WindowData {
public:
    // Two elements with one name are an error (std::invalid_argument).
    WindowData(std::string name, const std::vector<IUiElement*>& elements);

    const std::string& Name() const { return name_; }
    const std::map<std::string, ElementData>& Elements() const { return elements_; }
    // A name that is not registered is an error (std::out_of_range).
    IUiElement* Element(const std::string& name) const;

private:
    std::string name_;
    std::map<std::string, ElementData> elements_;
};

}  // namespace Tessel
