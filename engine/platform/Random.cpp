#include "engine/platform/Random.h"

#include <random>

namespace engine {
namespace {

// std::mt19937 and std::seed_seq are fully specified by the standard, so a seed gives the
// same numbers everywhere; the range mapping below is ours for the same reason.
std::mt19937& Generator() {
    static std::mt19937 g(std::random_device{}());
    return g;
}

// SplitMix64: neighbouring seeds (1, 2, 3 ...) still start far apart.
std::uint32_t SeedWord(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint32_t words[4] = {SeedWord(x), SeedWord(x), SeedWord(x), SeedWord(x)};
    std::seed_seq seq(words, words + 4);
    Generator().seed(seq);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling: no modulo bias.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = Generator()();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
    const double u = static_cast<double>(Generator()()) / 4294967295.0;  // closed [0, 1]
    float v = static_cast<float>(min + (static_cast<double>(max) - min) * u);
    // Rounding to float must not step outside the closed range.
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
