#pragma once
#include "Tessel/Interfaces/IWindow.h"

namespace Tessel {

// Root of the window classes.
class Window : public IWindow {};

}  // namespace Tessel
