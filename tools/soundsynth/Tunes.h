#pragma once
// The game's music: a short splash jingle and seven loops, each with its own
// key, tempo and instrument colour.
#include <cstdint>

#include "Signal.h"

namespace synth {

Buffer SplashJingle(std::uint64_t seed);
Buffer MenuTune(std::uint64_t seed);
Buffer PizzaTune(std::uint64_t seed);     // GamePlayMusicFirst
Buffer CakeTune(std::uint64_t seed);      // GamePlayMusicSecond
Buffer IceCreamTune(std::uint64_t seed);  // GamePlayMusicThird
Buffer CocktailTune(std::uint64_t seed);  // GamePlayMusicFourth
Buffer BurgerTune(std::uint64_t seed);    // GamePlayMusicFive
Buffer HotDogTune(std::uint64_t seed);    // GamePlayMusicSix

}  // namespace synth
