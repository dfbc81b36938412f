/*
 * Runs ConvexPieces on plain, concave and degenerate outlines and judges the result by geometry,
 * not by exact vertices. In the table-driven test the pieces must be convex, counter-clockwise, 3
 * to 8 points long and add up to the outline's area, which Area and ConvexCcw measure. A
 * self-crossing outline gets its own test, where only the shape of the pieces is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonDecomposition.h"

namespace {

using engine::Vec2;

// Shoelace sum, with the modulo closing the outline: positive for counter-clockwise, negative for
// clockwise, 0 for an empty list.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a * 0.5f;
}

bool ConvexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // Zero fails too, so three neighbouring points on one line are refused.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

// Counter-clockwise from (r, 0). For n = 12 and r = 10 the area is 12 * 0.5 * 100 * sin(30°) =
// 300.
std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        float t = 2 * 3.14159265f * float(i) / float(n);
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

struct Case {
    const char* name;
    std::vector<Vec2> polygon;
    // The L (6 points) and the 12-gon expect points minus 2, as in a triangulation: 4 and 10.
    size_t pieces;  // expected count
    float area;     // expected total area
};

class Decomposition : public ::testing::TestWithParam<Case> {};

TEST_P(Decomposition, CoversThePolygonWithConvexPiecesBox2DAccepts) {
    const Case& c = GetParam();
    auto pieces = engine::ConvexPieces(c.polygon);
    ASSERT_EQ(pieces.size(), c.pieces) << c.name;
    float total = 0;
    for (auto& piece : pieces) {
        EXPECT_GE(piece.size(), 3u) << c.name;
        EXPECT_LE(piece.size(), 8u) << c.name;
        EXPECT_TRUE(ConvexCcw(piece)) << c.name;
        total += Area(piece);
    }
    // An area of 300 allows an error of 0.0301; the fixed part leaves 0.0001 when the area is 0.
    EXPECT_NEAR(total, c.area, c.area * 1e-4f + 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Decomposition,
    ::testing::Values(
        Case{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 100},
        Case{"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1, 100},
        Case{"square with repeated and collinear points",
             {{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1, 100},
        Case{"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 4, 300},
        Case{"convex with 12 points", RegularPolygon(12, 10), 10, 300},
        Case{"two points", {{0, 0}, {1, 1}}, 0, 0},
        Case{"all on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 0},
        Case{"empty", {}, 0, 0}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST(DecompositionCrossing, SelfIntersectingOutlineNeverHangs) {
    // A bow tie: clipping gets stuck somewhere; whatever comes back is still valid for Box2D.
    auto pieces = engine::ConvexPieces({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 5}});
    for (auto& piece : pieces) EXPECT_TRUE(ConvexCcw(piece));
}

}  // namespace
