#pragma once
// One per layer: keeps the layer's back stack and answers its open, back and open-root
// requests, deciding which windows are visible and which has the focus.
//
// Normal windows hide what is under them; a pop-up (IPopUp) keeps the normal window under it
// visible; a window marked INoneHidden stays visible, unfocused, when another window opens
// over it. The same window object may be on the stack several times.
//
// A request naming no window, or a type the container cannot build, is logged as an error
// and pushes nothing.
#include <memory>
#include <string>
#include <vector>

#include "Tessel/Interfaces/IWindowsController.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Models/WindowState.h"
#include "Tessel/Signals/WindowSignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace Tessel {

class WindowsController : public IWindowsController,
                          public engine::di::IInitializable,
                          public engine::di::IDisposable {
public:
    using Interfaces = engine::di::InterfaceList<IWindowsController>;

    WindowsController(engine::di::Container& container, std::shared_ptr<engine::di::SignalBus> signalBus,
                      std::vector<std::shared_ptr<IWindow>> windows, std::shared_ptr<WindowState> windowState,
                      EWindowLayer windowLayer);
    ~WindowsController() override;

    void Initialize() override;
    void Dispose() override;

    std::vector<std::shared_ptr<IWindow>> Windows() const override;
    void Reset() override;

    void Open(const std::shared_ptr<IWindow>& window);
    // As an open request by name on this layer would (the automation driver's `open`).
    void OpenByName(const std::string& name);
    // The windows this layer can open by name, in binding order.
    struct CatalogueEntry {
        std::string name;
        bool popUp = false;
    };
    std::vector<CatalogueEntry> Catalogue() const;
    EWindowLayer Layer() const { return _windowLayer; }
    // The current normal window (null before the first one and after Reset).
    const std::shared_ptr<IWindow>& CurrentNormalWindow() const { return _window; }

private:
    void OnOpen(const Signals::SignalOpenWindow& signal);
    void OnBack();
    void OnBack(const Signals::SignalBackWindow& signal);
    void OnOpenRootWindow();
    std::shared_ptr<IWindow> FindWindow(const Signals::SignalOpenWindow& signal);
    void OpenPreviousWindows();
    void ActiveAndFocus(const std::shared_ptr<IWindow>& window, bool isPopUp);
    std::vector<std::shared_ptr<IWindow>> GetPreviouslyOpenedWindows() const;
    // Enumeration order of the stack it stands for: deepest pushed first, topmost last.
    std::vector<std::shared_ptr<IWindow>> GetPopupsOpened(const std::vector<std::shared_ptr<IWindow>>& windows) const;
    std::shared_ptr<IWindow> GetFirstWindow() const;

    engine::di::Container& _container;
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<IWindow>> _windows;
    std::shared_ptr<WindowState> _windowState;
    EWindowLayer _windowLayer;
    std::vector<std::shared_ptr<IWindow>> _windowsStack;  // bottom first
    std::vector<engine::di::SignalSubscription> _disposables;
    std::shared_ptr<IWindow> _window;
};

}  // namespace Tessel
