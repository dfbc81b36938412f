#pragma once
#include <memory>
#include <vector>

#include "Tessel/Interfaces/IWindow.h"

namespace Tessel {

class IWindowsController {
public:
    virtual ~IWindowsController() = default;
    // The back stack, top first.
    virtual std::vector<std::shared_ptr<IWindow>> Windows() const = 0;
    // Closes every window of the layer.
    virtual void Reset() = 0;
};

}  // namespace Tessel
