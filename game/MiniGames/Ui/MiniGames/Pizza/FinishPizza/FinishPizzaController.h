#pragma once
// The pizza's finish step: the animal cheers, and 4 s after the step is shown the shared
// finish window opens above it.
#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using FinishPizzaController = General::Finish::DishFinishController<PizzaFinish>;

}  // namespace MiniGames::Ui::MiniGames::Pizza
