#pragma once
// A circle collider, centred like every collider on the node's rect centre plus `offset`.
// Under a non-uniform scale the circle takes the larger of the two scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    // Node-local units; zero or less fits the circle inside the node's rect.
    float radius = 0;

    float EffectiveRadius() const;
    void BuildShapes(std::vector<ColliderShape>& out) const override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
