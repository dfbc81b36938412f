#pragma once
// The hot dog's finish: the dressed hot dog at half size beside the cheering puppy; the
// shared finish window follows.
#include "MiniGames/General/Finish/DishFinish.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

struct HotdogFinish {
    static constexpr float kFinishVolume = 0.6f;
};
using FinishHotdogView = General::Finish::DishFinishView<HotdogFinish>;
using FinishHotdogController = General::Finish::DishFinishController<HotdogFinish>;

}  // namespace MiniGames::Ui::MiniGames::Hotdog
