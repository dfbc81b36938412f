/*
 * Turns the collider's outline into convex shapes shifted by the shape centre. The split is cached
 * without that shift, so a moved centre needs no new split, while edited points are noticed by
 * comparing them with the copy taken at the last split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"
#include "engine/scene/Node.h"

namespace engine {

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    Vec2 c = ShapeCenter();
    if (points.size() < 3) {
        // Too few points for an outline: the node's rect.
        Rect r = GetNode().LocalRect();
        out.push_back(BoxShape(c, {r.w, r.h}));
        return;
    }
    if (points != cachedPoints_) {
        cachedPoints_ = points;
        cachedPieces_ = ConvexPieces(points);
    }
    for (auto& piece : cachedPieces_) {
        ColliderShape shape;
        shape.points.reserve(piece.size());
        for (Vec2 p : piece) shape.points.push_back(p + c);
        out.push_back(std::move(shape));
    }
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
    auto copy = std::make_unique<PolygonCollider2D>();
    CopyColliderSettingsTo(*copy);
    // The cache is not copied; the clone's first BuildShapes fills its own.
    copy->points = points;
    return copy;
}

}  // namespace engine
