#pragma once
// Lets the automation driver ask which window is on top of a layer ("Local", "Project"), list
// the windows a layer can open and open one by name: the live windows controller of each layer
// registers here, and the first registration installs the engine's queries.
#include <string>
#include <vector>

#include "Tessel/Models/EWindowLayer.h"

namespace Tessel {

class WindowsController;

class TopWindows {
public:
    static void Register(EWindowLayer layer, WindowsController* controller);
    // Only forgets the layer when `controller` is the one registered (a newer scene's
    // controller may already have taken its place).
    static void Unregister(EWindowLayer layer, const WindowsController* controller);
    // False when no controller serves the layer or the layer name is unknown; an empty stack
    // answers true with an empty name.
    static bool TopWindowName(const std::string& layer, std::string& windowName);
    // The windows bound for that layer itself, in binding order, a pop-up's name followed by
    // " pop-up": the Local layer's list leaves out the Project layer's windows, which its
    // container sees through its parent.
    static bool WindowNames(const std::string& layer, std::vector<std::string>& names);
    static bool OpenWindow(const std::string& layer, const std::string& name, std::string& error);
};

}  // namespace Tessel
