#pragma once
// The burger's finish: the assembled burger at half size beside the cheering bear cub; the
// shared finish window follows.
#include "MiniGames/General/Finish/DishFinish.h"

namespace MiniGames::Ui::MiniGames::Burger {

struct BurgerFinish {
    static constexpr float kFinishVolume = 0.6f;
};
using FinishBurgerView = General::Finish::DishFinishView<BurgerFinish>;
using FinishBurgerController = General::Finish::DishFinishController<BurgerFinish>;

}  // namespace MiniGames::Ui::MiniGames::Burger
