#pragma once
// Lets the automation driver ask which window is on top of a layer ("Local", "Project"): the
// live windows controller of each layer registers here, and the first registration installs
// the engine's top-window query.
#include <string>

#include "Tessel/Interfaces/IWindowsController.h"
#include "Tessel/Models/EWindowLayer.h"

namespace Tessel {

class TopWindows {
public:
    static void Register(EWindowLayer layer, const IWindowsController* controller);
    // Only forgets the layer when `controller` is the one registered (a newer scene's
    // controller may already have taken its place).
    static void Unregister(EWindowLayer layer, const IWindowsController* controller);
    // False when no controller serves the layer or the layer name is unknown; an empty stack
    // answers true with an empty name.
    static bool TopWindowName(const std::string& layer, std::string& windowName);
};

}  // namespace Tessel
