#pragma once
// The pizza's own finish: the baked pizza on a plate, under `point3` where the oven step puts
// it, beside an animal that cheers. Elements are found by node name in the "FinishPizza" template.
#include "MiniGames/General/Finish/DishFinish.h"

namespace MiniGames::Ui::MiniGames::Pizza {

struct PizzaFinish {
    static constexpr float kFinishVolume = 0.6f;
    static constexpr const char* kPoint = "point3";
};
using FinishPizzaView = General::Finish::DishFinishView<PizzaFinish>;

}  // namespace MiniGames::Ui::MiniGames::Pizza
