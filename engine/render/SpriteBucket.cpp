/*
 * Builds a rising table of integer sizes on first use and binary-searches it, so an index and its
 * size come from the same list.
 */
#include "engine/render/SpriteBucket.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

const std::vector<int>& Buckets() {
    static const std::vector<int> sizes = [] {
        std::vector<int> s{kSpriteBucketMin};
        // Rounding up keeps sizes strictly growing: 16 * 1.19 = 19.04 gives 20, then 24. The cap
        // makes the last entry exactly the maximum.
        while (s.back() < kSpriteBucketMax)
            s.push_back(std::min(kSpriteBucketMax, int(std::ceil(s.back() * kSpriteBucketStep))));
        return s;
    }();
    return sizes;
}

}  // namespace

int SpriteBucketIndex(float pixels) {
    const auto& b = Buckets();
    if (!(pixels > float(b.front()))) return 0;  // also catches NaN
    auto it = std::lower_bound(b.begin(), b.end(), pixels, [](int size, float px) { return float(size) < px; });
    if (it == b.end()) return int(b.size()) - 1;
    return int(it - b.begin());
}

int SpriteBucketSize(float pixels) { return Buckets()[size_t(SpriteBucketIndex(pixels))]; }

}  // namespace engine
