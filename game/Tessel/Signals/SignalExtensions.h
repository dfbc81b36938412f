#pragma once
// How game code asks for windows: fire the request on its own bus with the layer; a scene
// bus hands Project-layer requests on to the project bus.
#include <string>

#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Signals/WindowSignals.h"
#include "engine/di/SignalBus.h"

namespace Tessel {

struct SignalExtensions {
    template <class TWindow>
    static void OpenWindow(engine::di::SignalBus& signalBus, EWindowLayer layer) {
        OpenWindow(signalBus, WindowType::Of<TWindow>(), layer);
    }
    static void OpenWindow(engine::di::SignalBus& signalBus, const WindowType& type, EWindowLayer layer) {
        signalBus.Fire(Signals::SignalOpenWindow(type), layer);
    }
    static void OpenWindow(engine::di::SignalBus& signalBus, const std::string& name, EWindowLayer layer) {
        signalBus.Fire(Signals::SignalOpenWindow(name), layer);
    }
    static void BackWindow(engine::di::SignalBus& signalBus, EWindowLayer layer) {
        signalBus.Fire(Signals::SignalBackWindow{}, layer);
    }
    // Closes `window` whatever lies over it by now.
    static void BackWindow(engine::di::SignalBus& signalBus, EWindowLayer layer, std::string window) {
        signalBus.Fire(Signals::SignalBackWindow{std::move(window)}, layer);
    }
};

}  // namespace Tessel
