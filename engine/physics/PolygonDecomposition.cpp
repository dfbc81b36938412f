/*
 * Cuts a polygon into convex pieces in stages: the outline is welded and stripped of collinear
 * points, turned counter-clockwise, then returned whole or ear-clipped. The order matters, because
 * the later corner and triangle tests read a positive cross product as a left turn, which marks a
 * convex corner only in a counter-clockwise outline.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace formula, positive for counter-clockwise order: the square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

std::vector<Vec2> Cleaned(const std::vector<Vec2>& in) {
    constexpr float kWeld = 1e-3f;
    std::vector<Vec2> p;
    for (Vec2 v : in)
        if (p.empty() || (v - p.back()).LengthSquared() > kWeld * kWeld) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).LengthSquared() <= kWeld * kWeld) p.pop_back();
    // Drop collinear points until none are left (removing one can make its neighbour collinear).
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Dividing by both edge lengths leaves the sine of the turn, so the limit does not
            // depend on the polygon's size; the floor avoids dividing by zero.
            float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
            if (std::fabs(Cross(a, b, c)) / scale < 1e-5f) {
                p.erase(p.begin() + long(i));
                changed = true;
                break;
            }
        }
    }
    return p;
}

bool IsConvexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so an ear touching another vertex is refused.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> p = Cleaned(polygon);
    if (p.size() < 3) return {};
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-6f) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= 8 && IsConvexCcw(p)) return {p};

    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> ring = p;
    // Each pass clips one ear; a full pass without an ear means the outline crosses itself.
    while (ring.size() > 3) {
        bool clipped = false;
        size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool blocked = false;
            for (size_t k = 0; k < n && !blocked; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                blocked = InTriangle(ring[k], a, b, c);
            }
            if (blocked) continue;
            pieces.push_back({a, b, c});
            // Removing the ear's tip leaves a ring one point shorter, so n points give at most n -
            // 2 triangles: three for a concave pentagon.
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) return pieces;
    }
    // The last triangle is kept only if it still turns counter-clockwise with some area.
    if (Cross(ring[0], ring[1], ring[2]) > 0) pieces.push_back(ring);
    return pieces;
}

}  // namespace engine
