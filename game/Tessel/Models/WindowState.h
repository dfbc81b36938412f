#pragma once
#include <string>

#include "Tessel/Interfaces/IWindowState.h"
#include "engine/di/Roles.h"

namespace Tessel {

// One per layer; written by that layer's windows controller.
class WindowState : public IWindowState {
public:
    using Interfaces = engine::di::InterfaceList<IWindowState>;
    const std::string& CurrentWindowName() const override { return currentWindowName; }
    std::string currentWindowName;
};

}  // namespace Tessel
