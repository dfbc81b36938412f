#pragma once
// Every file the synthesizer writes, and how to make it.
#include <functional>
#include <string>
#include <vector>

#include "Random.h"
#include "Signal.h"

namespace synth {

struct SoundRecipe {
    std::string file;  // without extension
    std::function<Buffer(Rng&)> render;
};

std::vector<SoundRecipe> AllSounds();

}  // namespace synth
