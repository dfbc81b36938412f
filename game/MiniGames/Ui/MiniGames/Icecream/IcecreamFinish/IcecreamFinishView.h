#pragma once
// The ice cream's own finish: the decorated ice cream, which the decoration step moves under
// `point`, shrunk onto a pedestal beside an animal that cheers. Elements are found by node name
// in the "IcecreamFinish" template.
#include "MiniGames/General/Finish/DishFinish.h"

namespace MiniGames::Ui::MiniGames::Icecream {

struct IcecreamFinish {
    static constexpr float kFinishVolume = 0.6f;
    // The form arrives where it was decorated and snaps onto the pedestal at this scale.
    static constexpr float kDishScale = 0.7f;
};
using IcecreamFinishView = General::Finish::DishFinishView<IcecreamFinish>;

}  // namespace MiniGames::Ui::MiniGames::Icecream
