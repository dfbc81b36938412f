/*
 * Opens the next step's windows through the signal bus, and turns a failed element lookup into an
 * exception so that callers get a reference they need not check.
 */
#include "MiniGames/General/StepFlow/NextStep.h"

#include <stdexcept>

#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"

namespace MiniGames::General {

void OpenNextStep(engine::di::SignalBus& signalBus, const std::string& window) {
    Tessel::SignalExtensions::OpenWindow(signalBus, window, Tessel::EWindowLayer::Local);
    Tessel::SignalExtensions::OpenWindow<Ui::Windows::GeneralSceneWindow>(signalBus, Tessel::EWindowLayer::Local);
}

engine::Node& RequireElement(const engine::Node& root, std::string_view name) {
    engine::Node* n = root.FindDescendant(name);
    // A root "Pizza" without "BtnNext" reports "[UiView] Pizza has no element 'BtnNext'".
    if (!n) throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + std::string(name) + "'");
    return *n;
}

}  // namespace MiniGames::General
