#pragma once
// The window signals. Requests (open, back, open root) are answered by the layer's windows
// controller; notifications (show, active, focus, close) are fired by it. All are declared and
// fired with the layer as identifier.
#include <memory>
#include <optional>
#include <string>

#include "Tessel/Interfaces/IWindow.h"
#include "Tessel/Signals/WindowType.h"

namespace Tessel::Signals {

// Open a window by type or by name (the other is empty).
struct SignalOpenWindow {
    explicit SignalOpenWindow(WindowType type) : Type(type) {}
    explicit SignalOpenWindow(std::string name) : Name(std::move(name)) {}
    SignalOpenWindow() = default;

    std::optional<WindowType> Type;
    std::optional<std::string> Name;
};

// Close the top window of the layer. A request that names its window closes that window
// (and whatever was opened over it meanwhile), or nothing when it is no longer open: a
// delayed close (an animation's end) must not take down a window opened since.
struct SignalBackWindow {
    std::string Window;
};

// Close every window of the layer except the bottom one.
struct SignalOpenRootWindow {};

// A window was pushed and shown.
struct SignalShowWindow {
    std::shared_ptr<IWindow> Window;
};

// A window became the active one.
struct SignalActiveWindow {
    std::shared_ptr<IWindow> Window;
};

// A window received the focus.
struct SignalFocusWindow {
    std::shared_ptr<IWindow> Window;
};

// A window was popped.
struct SignalCloseWindow {
    std::shared_ptr<IWindow> Window;
};

}  // namespace Tessel::Signals
