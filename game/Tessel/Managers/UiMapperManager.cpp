/*
 * Keeps a by-name snapshot of the elements of the window last announced active on one layer, and
 * resolves paths against it. The active-window signal alone fills the snapshot, so Initialize must
 * run before a lookup can find anything.
 */
#include "Tessel/Managers/UiMapperManager.h"

#include <stdexcept>

#include "Tessel/Models/Path.h"
#include "Tessel/Signals/WindowSignals.h"

namespace Tessel {

UiMapperManager::UiMapperManager(std::shared_ptr<engine::di::SignalBus> signalBus, EWindowLayer layer)
    : _signalBus(std::move(signalBus)), _layer(layer) {}

void UiMapperManager::Initialize() {
    _subscription = _signalBus->Subscribe<Signals::SignalActiveWindow>(
        _layer, [this](const Signals::SignalActiveWindow& s) { OnWindowChange(*s.Window); });
}

void UiMapperManager::Dispose() { _subscription.Dispose(); }

void UiMapperManager::OnWindowChange(const IWindow& window) {
    // The old snapshot is destroyed before the new one is built. If WindowData throws on a
    // duplicate element name, the optional stays empty and FindElement gives null until the next
    // signal succeeds.
    _windowData.emplace(window.Name(), window.GetUiElements());
}

IUiElement* UiMapperManager::FindElement(const std::string& path) const {
    Path p(path);
    if (!_windowData || _windowData->Name() != p.Window) return nullptr;
    return _windowData->Element(p.Element);
}

IUiElement* UiMapperManager::Require(const std::string& path) const {
    IUiElement* e = FindElement(path);
    if (!e) throw std::out_of_range("[UiMapperManager] " + path + " is not in the active window");
    return e;
}

void UiMapperManager::Highlight(const std::string& path) { Require(path)->Highlight(); }
void UiMapperManager::Reset(const std::string& path) { Require(path)->Reset(); }
int UiMapperManager::GetElementId(const std::string& path) const { return Require(path)->Id(); }

}  // namespace Tessel
