#pragma once
// Template factories for "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D" and
// "Rigidbody2D". Fields use the member names; vectors are [x, y] arrays.
namespace engine {
void RegisterPhysicsComponents();
}
