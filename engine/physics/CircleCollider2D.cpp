/*
 * Supplies a single circle, with a radius taken from the setting or from the node's rect at the
 * time of building.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/scene/Node.h"

namespace engine {

float CircleCollider2D::EffectiveRadius() const {
    if (radius > 0) return radius;
    Vec2 rect = GetNode().RectSize();
    // Half the shorter side keeps the circle inside: a 100 by 60 rect gives 30.
    return std::min(rect.x, rect.y) * 0.5f;
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = ShapeCenter();
    shape.radius = EffectiveRadius();
    out.push_back(std::move(shape));
}

std::unique_ptr<Component> CircleCollider2D::Clone() const {
    auto copy = std::make_unique<CircleCollider2D>();
    CopyColliderSettingsTo(*copy);
    copy->radius = radius;
    return copy;
}

}  // namespace engine
