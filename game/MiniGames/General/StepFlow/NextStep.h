#pragma once
// Moving on from a cooking step: the next step's window opens on the Local layer, then the
// in-game overlay again so that it stays on top. The next window is named (its EWindow text),
// so a step can lead to a window another part of the game binds.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"

namespace MiniGames::General {

void OpenNextStep(engine::di::SignalBus& signalBus, const std::string& window);

// The element `name` below `root`, or an error naming the view and the element, as the views'
// own lookups report a broken template.
engine::Node& RequireElement(const engine::Node& root, std::string_view name);
template <class T>
T* RequireElement(const engine::Node& root, std::string_view name) {
    T* c = RequireElement(root, name).GetComponent<T>();
    if (!c) throw std::runtime_error("[UiView] " + root.Name() + "/" + std::string(name) + " lacks the component the view needs");
    return c;
}

}  // namespace MiniGames::General
