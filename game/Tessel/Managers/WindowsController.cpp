/*
 * Turns open, back and open-root signals into pushes and pops on one stack and tells the affected
 * windows their new state. Opening first adjusts what lies under the new window, then pushes,
 * shows and announces it. Going back pops the top, then calls Back on the windows that must
 * reappear and announces the new top one. _window holds the current normal window beside the
 * stack, and OpenPreviousWindows compares the two to learn what the pop uncovered.
 */
#include "Tessel/Managers/WindowsController.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "Tessel/Interfaces/INoneHidden.h"
#include "Tessel/Interfaces/IPopUp.h"
#include "Tessel/Managers/TopWindows.h"
#include "engine/core/Log.h"

namespace Tessel {

namespace {
bool IsPopUp(const std::shared_ptr<IWindow>& w) { return dynamic_cast<const IPopUp*>(w.get()) != nullptr; }
bool IsNoneHidden(const std::shared_ptr<IWindow>& w) { return dynamic_cast<const INoneHidden*>(w.get()) != nullptr; }
constexpr const char* kReporter = "WindowsController";
}  // namespace

WindowsController::WindowsController(engine::di::Container& container,
                                     std::shared_ptr<engine::di::SignalBus> signalBus,
                                     std::vector<std::shared_ptr<IWindow>> windows,
                                     std::shared_ptr<WindowState> windowState, EWindowLayer windowLayer)
    : _container(container),
      _signalBus(std::move(signalBus)),
      _windows(std::move(windows)),
      _windowState(std::move(windowState)),
      _windowLayer(windowLayer) {}

// Covers destruction without an earlier Dispose, so the registry is not left with a dangling
// pointer.
WindowsController::~WindowsController() { TopWindows::Unregister(_windowLayer, this); }

void WindowsController::Initialize() {
    _disposables.push_back(_signalBus->Subscribe<Signals::SignalOpenWindow>(
        _windowLayer, [this](const Signals::SignalOpenWindow& s) { OnOpen(s); }));
    _disposables.push_back(_signalBus->Subscribe<Signals::SignalBackWindow>(
        _windowLayer, [this](const Signals::SignalBackWindow& s) { OnBack(s); }));
    _disposables.push_back(
        _signalBus->Subscribe<Signals::SignalOpenRootWindow>(_windowLayer, [this] { OnOpenRootWindow(); }));
    TopWindows::Register(_windowLayer, this);
}

void WindowsController::Dispose() {
    _disposables.clear();
    TopWindows::Unregister(_windowLayer, this);
}

std::vector<std::shared_ptr<IWindow>> WindowsController::Windows() const {
    return {_windowsStack.rbegin(), _windowsStack.rend()};
}

std::shared_ptr<IWindow> WindowsController::FindWindow(const Signals::SignalOpenWindow& signal) {
    // A type wins over a name when both are set, and it goes to the container instead of the
    // _windows list. A name takes the first match in binding order, so a later window with the
    // same name cannot be opened by name.
    if (signal.Type) return signal.Type->Resolve(_container);
    if (!signal.Name) throw std::invalid_argument("the open request names no window");
    for (auto& w : _windows)
        if (w && w->Name() == *signal.Name) return w;
    throw std::invalid_argument("no window named '" + *signal.Name + "' is bound on this layer");
}

void WindowsController::OnOpen(const Signals::SignalOpenWindow& signal) {
    std::shared_ptr<IWindow> window;
    // The request comes from game code inside a button or animation callback; a bad request is
    // a programming error that is reported here rather than unwinding through that callback.
    try {
        window = FindWindow(signal);
        if (!window) throw std::runtime_error("the container returned no window");
    } catch (const std::exception& e) {
        engine::Log::Error(kReporter, std::string("Cannot open window on layer ") + std::string(ToString(_windowLayer)) +
                                          ": " + e.what());
        return;
    }
    // Outside the try block: only a failed lookup is logged here, while an exception from a window
    // or a signal handler during opening reaches the caller.
    Open(window);
}

void WindowsController::OpenByName(const std::string& name) { OnOpen(Signals::SignalOpenWindow(name)); }

std::vector<WindowsController::CatalogueEntry> WindowsController::Catalogue() const {
    std::vector<CatalogueEntry> entries;
    for (auto& w : _windows)
        if (w) entries.push_back({w->Name(), IsPopUp(w)});
    return entries;
}

void WindowsController::Open(const std::shared_ptr<IWindow>& window) {
    bool isPopUp = IsPopUp(window);
    if (!_windowsStack.empty() && _windowsStack.back()) {
        auto top = _windowsStack.back();
        bool topIsPopUp = IsPopUp(top);
        if (topIsPopUp && isPopUp) {
            // Only the pop-up directly below changes. The normal window further down already
            // became visible but unfocused when the first pop-up opened over it.
            top->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus : UiWindowState::NotActiveNotFocus);
        } else if (topIsPopUp) {
            // A normal window covers the whole group on top. With A, P1, P2 on the stack, bottom
            // first, prev is P2, P1, A, so prev.back() is A. P2 is hidden too, but P1 only if it
            // is INoneHidden, since otherwise P2 hid it already.
            auto prev = GetPreviouslyOpenedWindows();
            auto popups = GetPopupsOpened(prev);
            prev.back()->SetState(UiWindowState::NotActiveNotFocus);
            for (auto& p : popups) p->SetState(UiWindowState::NotActiveNotFocus);
        } else if (isPopUp) {
            if (_window) _window->SetState(UiWindowState::IsActiveNotFocus);
        } else {
            if (_window)
                _window->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus
                                                    : UiWindowState::NotActiveNotFocus);
        }
    }
    // Pushed before the state change and the signals, so a handler that calls Windows() already
    // finds the new window on top.
    _windowsStack.push_back(window);
    _windowState->currentWindowName = window->Name();
    window->SetState(UiWindowState::IsActiveAndFocus);
    _signalBus->Fire(Signals::SignalShowWindow{window}, _windowLayer);
    ActiveAndFocus(window, isPopUp);
}

void WindowsController::ActiveAndFocus(const std::shared_ptr<IWindow>& window, bool isPopUp) {
    // A pop-up leaves _window on the normal window beneath it; OpenPreviousWindows depends on
    // this.
    if (!isPopUp) _window = window;
    _signalBus->Fire(Signals::SignalActiveWindow{window}, _windowLayer);
    _signalBus->Fire(Signals::SignalFocusWindow{window}, _windowLayer);
}

// Lists the top group, topmost first, ending with the nearest normal window: A, B, P1, P2 gives
// P2, P1, B. If only pop-ups are open, it returns the whole stack.
std::vector<std::shared_ptr<IWindow>> WindowsController::GetPreviouslyOpenedWindows() const {
    std::vector<std::shared_ptr<IWindow>> out;
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        out.push_back(*it);
        if (!IsPopUp(*it)) break;
    }
    return out;
}

// Picks the pop-ups that should be visible: the topmost in any case, deeper ones only if
// INoneHidden. From P2, P1, B it returns P1, P2 when P1 is marked and just P2 when it is not.
std::vector<std::shared_ptr<IWindow>> WindowsController::GetPopupsOpened(
    const std::vector<std::shared_ptr<IWindow>>& windows) const {
    std::vector<std::shared_ptr<IWindow>> pushed;  // in push order
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!IsPopUp(windows[i])) break;
        if (i == 0 || IsNoneHidden(windows[i])) pushed.push_back(windows[i]);
    }
    // A stack enumerates the last pushed first: deepest pop-up first, the topmost last.
    return {pushed.rbegin(), pushed.rend()};
}

std::shared_ptr<IWindow> WindowsController::GetFirstWindow() const {
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it)
        if (!IsPopUp(*it)) return *it;
    return nullptr;
}

void WindowsController::OnBack() {
    if (_windowsStack.empty()) return;
    auto w = _windowsStack.back();
    // Removed before Back and the close signal, so handlers see the stack without it; the local
    // pointer keeps the window alive meanwhile.
    _windowsStack.pop_back();
    w->Back();
    _signalBus->Fire(Signals::SignalCloseWindow{w}, _windowLayer);
    OpenPreviousWindows();
}

void WindowsController::OnBack(const Signals::SignalBackWindow& signal) {
    if (signal.Window.empty()) {
        OnBack();
        return;
    }
    // Searching from the top finds the latest entry when a window is on the stack more than once.
    // For A, B, C and a request naming B, the distance is 1, so two pops close C and then B.
    auto named = std::find_if(_windowsStack.rbegin(), _windowsStack.rend(),
                              [&](const std::shared_ptr<IWindow>& w) { return w && w->Name() == signal.Window; });
    if (named == _windowsStack.rend()) {
        engine::Log::Warning(kReporter, "Back request for '" + signal.Window + "', which is not open on layer " +
                                            std::string(ToString(_windowLayer)) + ": ignored");
        return;
    }
    // Windows opened over it since are closed first, top down, as their own backs would.
    for (auto pops = std::distance(_windowsStack.rbegin(), named) + 1; pops > 0; --pops) OnBack();
}

void WindowsController::OpenPreviousWindows() {
    if (_windowsStack.empty()) return;
    auto prev = GetPreviouslyOpenedWindows();
    auto popups = GetPopupsOpened(prev);
    auto first = GetFirstWindow();
    auto old = _window;
    std::shared_ptr<IWindow> target;
    bool targetIsPopUp;
    // A normal window is now on top, so it is the only entry in prev and takes the focus.
    if (popups.empty()) {
        auto n = prev.back();
        n->Back();
        _window = n;
        target = n;
        targetIsPopUp = false;
    } else if (first == old) {
        // The normal window beneath is still the current one, so a pop-up was closed over another
        // pop-up. Only the new topmost pop-up needs to come back.
        target = popups.back();
        target->Back();
        targetIsPopUp = true;
    } else {
        // A normal window was closed over a group that Open had hidden, as B over A, P1, P2. A
        // comes back first, then P2, then P1 if it is INoneHidden; the focus goes to P2.
        auto n = prev.back();
        n->Back();
        _window = n;
        target = popups.back();
        target->Back();
        for (size_t i = 0; i + 1 < popups.size(); ++i) popups[i]->Back();
        targetIsPopUp = true;
    }
    _windowState->currentWindowName = target->Name();
    ActiveAndFocus(target, targetIsPopUp);
}

// Pops through OnBack one by one, so the closed windows get their Back call and close signal, and
// those in between are briefly reactivated.
void WindowsController::OnOpenRootWindow() {
    while (_windowsStack.size() > 1) OnBack();
}

void WindowsController::Reset() {
    while (!_windowsStack.empty()) OnBack();
    // The last pop returns early from OpenPreviousWindows and leaves _window set, so it is cleared
    // here.
    _window = nullptr;
}

}  // namespace Tessel
