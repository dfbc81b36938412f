#pragma once
// The ice cream's finish step: the decorated ice cream stands shrunk in the middle, the animal
// cheers, and 4 s after the step is shown the shared finish window opens above it.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishView.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using IcecreamFinishController = General::Finish::DishFinishController<IcecreamFinish>;

}  // namespace MiniGames::Ui::MiniGames::Icecream
