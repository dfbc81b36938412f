#pragma once
// One row of the sound table: a sound and the resource name of its clip ("sounds/water").
#include <string>

#include "Tools/Sounds/GameSounds.h"

namespace Tools::Sounds {

struct SoundWrapper {
    GameSounds sound = GameSounds::None;
    std::string audio;
};

}  // namespace Tools::Sounds
