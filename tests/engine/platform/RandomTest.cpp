/*
 * Checks the seeded random source, which callers reach through static calls, so the seed and the
 * place in the sequence are shared by all of them. Tests that loop over draws seed first, because
 * each draw moves the sequence on. Integer ranges leave out their upper bound, while float ranges
 * may return either end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

using engine::Random;

namespace {

std::vector<float> Draw(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        // Integers below 1000 convert to float exactly, so one vector can compare all three kinds
        // of draw.
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(Random::Value());
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
    EXPECT_NE(Draw(0), Draw(1));
}

TEST(Random, IntegerRangeIsHalfOpen) {
    Random::Seed(7);
    struct Case {
        int min, max;
    } cases[] = {{0, 3}, {-3, 2}, {5, 6}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    for (auto& c : cases) {
        std::set<int> seen;
        // The widest case has five values, so 2000 draws practically cannot miss one.
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Small ranges: every value shows up.
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<long long>(c.max) - c.min)) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, EmptyIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    // With swapped bounds the first argument comes back, not the smaller one.
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(Random, FloatRangeIsClosedInEitherOrder) {
    Random::Seed(3);
    for (int i = 0; i < 5000; ++i) {
        float a = Random::Range(0.5f, 1.5f);
        ASSERT_GE(a, 0.5f);
        ASSERT_LE(a, 1.5f);
        float b = Random::Range(2.0f, -2.0f);
        ASSERT_GE(b, -2.0f);
        ASSERT_LE(b, 2.0f);
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
