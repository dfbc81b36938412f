/*
 * Supplies a box as one polygon, resolving its size from the node whenever the shape is built.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Node.h"

namespace engine {

Vec2 BoxCollider2D::EffectiveSize() const {
    Vec2 rect = GetNode().RectSize();
    // Each axis falls back separately: size {50, 0} on a 200 by 80 rect gives 50 by 80.
    return {size.x > 0 ? size.x : rect.x, size.y > 0 ? size.y : rect.y};
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back(BoxShape(ShapeCenter(), EffectiveSize()));
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    auto copy = std::make_unique<BoxCollider2D>();
    CopyColliderSettingsTo(*copy);
    copy->size = size;
    return copy;
}

}  // namespace engine
