#pragma once
// Splits a simple polygon into convex pieces of at most 8 points (Box2D's limit).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Duplicate and collinear points are dropped and either winding is accepted. A convex polygon
// of up to 8 points comes back whole; anything else comes back as triangles (ear clipping).
// Degenerate input (fewer than three distinct points, no area) gives no pieces; a
// self-intersecting outline gives the pieces found before clipping got stuck.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon);

}  // namespace engine
