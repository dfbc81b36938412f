#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Node.h"

namespace engine {

Vec2 BoxCollider2D::EffectiveSize() const {
    Vec2 rect = GetNode().RectSize();
    return {size.x > 0 ? size.x : rect.x, size.y > 0 ? size.y : rect.y};
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    Vec2 s = EffectiveSize();
    Vec2 c = GetNode().LocalRect().Center() + offset;
    float hx = s.x * 0.5f, hy = s.y * 0.5f;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polygon;
    shape.points = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
    out.push_back(std::move(shape));
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    auto copy = std::make_unique<BoxCollider2D>();
    CopyColliderSettingsTo(*copy);
    copy->size = size;
    return copy;
}

}  // namespace engine
