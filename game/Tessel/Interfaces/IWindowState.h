#pragma once
#include <string>

namespace Tessel {

// The name of the window last made current on a layer.
class IWindowState {
public:
    virtual ~IWindowState() = default;
    virtual const std::string& CurrentWindowName() const = 0;
};

}  // namespace Tessel
