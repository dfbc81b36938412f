#pragma once
// A polygon collider: any simple polygon (convex or not, either winding), split into
// convex pieces for Box2D. Points are node-local units around the node's rect centre.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    // Fewer than three points: the node's rect.
    std::vector<Vec2> points;

    void BuildShapes(std::vector<ColliderShape>& out) const override;
    std::unique_ptr<Component> Clone() const override;

private:
    // Decomposition is cached: it only changes when the points do.
    mutable std::vector<Vec2> cachedPoints_;
    mutable std::vector<std::vector<Vec2>> cachedPieces_;
};

}  // namespace engine
