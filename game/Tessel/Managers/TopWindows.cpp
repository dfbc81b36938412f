#include "Tessel/Managers/TopWindows.h"

#include "engine/automation/AutomationHost.h"

namespace Tessel {

namespace {
const IWindowsController* controllers[2] = {nullptr, nullptr};
}

void TopWindows::Register(EWindowLayer layer, const IWindowsController* controller) {
    engine::SetTopWindowQuery(&TopWindows::TopWindowName);
    controllers[int(layer)] = controller;
}

void TopWindows::Unregister(EWindowLayer layer, const IWindowsController* controller) {
    if (controllers[int(layer)] == controller) controllers[int(layer)] = nullptr;
}

bool TopWindows::TopWindowName(const std::string& layer, std::string& windowName) {
    auto parsed = ParseWindowLayer(layer);
    if (!parsed) return false;
    const IWindowsController* c = controllers[int(*parsed)];
    if (!c) return false;
    auto windows = c->Windows();
    windowName = windows.empty() ? std::string() : windows.front()->Name();
    return true;
}

}  // namespace Tessel
