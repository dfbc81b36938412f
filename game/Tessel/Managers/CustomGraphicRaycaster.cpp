/*
 * Tests each UI hit's instance id against a list of allowed ids, with a block-all switch that wins
 * over the list, and plugs that test into the event system between Install and Uninstall.
 */
#include "Tessel/Managers/CustomGraphicRaycaster.h"

#include <algorithm>

#include "Tessel/Models/InstanceId.h"
#include "engine/input/EventSystem.h"

namespace Tessel {

CustomGraphicRaycaster::~CustomGraphicRaycaster() { Uninstall(); }

void CustomGraphicRaycaster::SetFilter(const std::vector<int>& ids) {
    _filter.insert(_filter.end(), ids.begin(), ids.end());
}

void CustomGraphicRaycaster::SetFilter(std::span<const int> ids) {
    _filter.insert(_filter.end(), ids.begin(), ids.end());
}

bool CustomGraphicRaycaster::Accepts(const engine::Node& hit) const {
    if (blockAll_) return false;
    if (_filter.empty()) return true;
    return std::find(_filter.begin(), _filter.end(), InstanceId(hit)) != _filter.end();
}

void CustomGraphicRaycaster::Install() {
    // The lambda holds this, so the object must outlive the installation; the destructor
    // uninstalls for that reason.
    engine::EventSystem::SetRaycastFilter([this](const engine::Node& hit) { return Accepts(hit); });
    installed_ = true;
}

void CustomGraphicRaycaster::Uninstall() {
    // An instance that was never installed must not clear a filter set by another.
    if (!installed_) return;
    engine::EventSystem::SetRaycastFilter(nullptr);
    installed_ = false;
}

}  // namespace Tessel
