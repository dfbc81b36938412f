/*
 * Answers automation queries about windows by layer name: which is on top, which can be opened,
 * and a request to open one. Controllers enter and leave the file-wide table through Register and
 * Unregister, and the queries reach them through ControllerOf. OwnCatalogue is the common base for
 * listing and opening, so both agree on which windows belong to a layer.
 */
#include "Tessel/Managers/TopWindows.h"

#include <algorithm>

#include "Tessel/Managers/WindowsController.h"
#include "engine/automation/AutomationHost.h"

namespace Tessel {

namespace {
// Indexed by the numeric value of EWindowLayer; the pointers are not owned, so a controller must
// unregister before it goes away.
WindowsController* controllers[2] = {nullptr, nullptr};

WindowsController* ControllerOf(const std::string& layer) {
    auto parsed = ParseWindowLayer(layer);
    return parsed ? controllers[int(*parsed)] : nullptr;
}
}  // namespace

void TopWindows::Register(EWindowLayer layer, WindowsController* controller) {
    engine::SetTopWindowQuery(&TopWindows::TopWindowName);
    engine::SetWindowCatalogue(&TopWindows::WindowNames, &TopWindows::OpenWindow);
    controllers[int(layer)] = controller;
}

void TopWindows::Unregister(EWindowLayer layer, const WindowsController* controller) {
    // A newer controller may already hold the slot; the comparison keeps a late Unregister of the
    // old one from removing it.
    if (controllers[int(layer)] == controller) controllers[int(layer)] = nullptr;
}

bool TopWindows::TopWindowName(const std::string& layer, std::string& windowName) {
    const WindowsController* c = ControllerOf(layer);
    if (!c) return false;
    auto windows = c->Windows();
    // An empty name with a true result means the layer has a controller but no windows; false
    // means no controller.
    windowName = windows.empty() ? std::string() : windows.front()->Name();
    return true;
}

namespace {
// The entries of a layer's own windows: the Local layer's container also sees the Project
// layer's windows through its parent, which are not the scene's to open.
bool OwnCatalogue(const std::string& layer, std::vector<WindowsController::CatalogueEntry>& entries) {
    const WindowsController* c = ControllerOf(layer);
    if (!c) return false;
    entries = c->Catalogue();
    const WindowsController* project = controllers[int(EWindowLayer::Project)];
    // A query for Project itself skips this, or it would strip every entry. With A, B, C seen by
    // Local and C by Project, A and B remain.
    if (project && project != c) {
        auto others = project->Catalogue();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const WindowsController::CatalogueEntry& e) {
                                         return std::any_of(others.begin(), others.end(),
                                                            [&](auto& o) { return o.name == e.name; });
                                     }),
                      entries.end());
    }
    return true;
}
}  // namespace

bool TopWindows::WindowNames(const std::string& layer, std::vector<std::string>& names) {
    std::vector<WindowsController::CatalogueEntry> entries;
    if (!OwnCatalogue(layer, entries)) return false;
    names.clear();
    // OpenWindow compares against the name without this suffix.
    for (auto& e : entries) names.push_back(e.popUp ? e.name + " pop-up" : e.name);
    return true;
}

bool TopWindows::OpenWindow(const std::string& layer, const std::string& name, std::string& error) {
    std::vector<WindowsController::CatalogueEntry> entries;
    if (!OwnCatalogue(layer, entries)) {
        error = "no window framework serves layer '" + layer + "'";
        return false;
    }
    if (std::none_of(entries.begin(), entries.end(), [&](auto& e) { return e.name == name; })) {
        error = "no window named '" + name + "' on layer " + layer;
        return false;
    }
    ControllerOf(layer)->OpenByName(name);
    return true;
}

}  // namespace Tessel
