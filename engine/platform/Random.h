#pragma once
// The engine-wide random numbers. One generator, so that `--seed N` makes a whole run
// reproducible; the mapping to ranges is our own (the standard distributions differ between
// library vendors). Main thread only.
#include <cstdint>

namespace engine {

class Random {
public:
    // Same seed, same sequence, on every platform.
    static void Seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included (the arguments may come in either order).
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
};

}  // namespace engine
