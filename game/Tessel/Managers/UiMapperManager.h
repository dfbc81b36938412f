#pragma once
// Finds UI elements of the active window by "Window.element" path (for tutorials that
// highlight one button). Follows the layer's active-window notifications.
#include <memory>
#include <optional>
#include <string>

#include "Tessel/Interfaces/IWindow.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Models/WindowData.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace Tessel {

class UiMapperManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    UiMapperManager(std::shared_ptr<engine::di::SignalBus> signalBus, EWindowLayer layer);

    void Initialize() override;
    void Dispose() override;

    // Null when the path names another window than the active one (or none is active yet).
    // Malformed paths and unknown element names are errors.
    IUiElement* FindElement(const std::string& path) const;
    void Highlight(const std::string& path);
    void Reset(const std::string& path);
    int GetElementId(const std::string& path) const;

private:
    void OnWindowChange(const IWindow& window);
    IUiElement* Require(const std::string& path) const;

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    EWindowLayer _layer;
    engine::di::SignalSubscription _subscription;
    std::optional<WindowData> _windowData;
};

}  // namespace Tessel
