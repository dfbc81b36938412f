#pragma once
// A rectangle collider. Shapes of every collider are centred on the centre of the node's rect
// (the pivot, for the usual centred pivot) and moved by `offset`.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Node-local units; a component that is zero or less takes the node's rect size, so a
    // collider on a UI element covers the element and follows its size.
    Vec2 size{0, 0};

    // The box actually used, after the default is applied.
    Vec2 EffectiveSize() const;
    void BuildShapes(std::vector<ColliderShape>& out) const override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
