#pragma once
// The one 2D physics world (Box2D 2.4), in canvas units: 100 units are one metre inside.
//
// Each step: bodies follow their nodes (position, z rotation, scale → shape size), Box2D
// steps, kinematic and dynamic bodies write their pose back, then trigger overlaps and
// collisions are compared with the previous step and the events delivered.
//
// Box2D only creates contacts where one body is dynamic. UI targets are mostly static, so
// trigger overlaps are not taken from Box2D contacts: after each step every trigger asks the
// broad phase for shapes near it and tests them exactly. That makes any pair work (static
// with static too) and gives the enter in the very step the overlap begins.
//
// Steps run from a fixed-step frame hook registered the first time a collider or a body
// appears; tests call Step directly. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Node;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Node* node = nullptr;
    Vec2 point;       // world units
    Vec2 normal;      // unit length, pointing out of the hit shape
    float fraction = 0;  // along the requested distance, 0..1
    float distance = 0;  // world units from the origin
};

class PhysicsWorld {
public:
    static constexpr float kUnitsPerMetre = 100.0f;

    static PhysicsWorld& Instance();

    // World units per second squared; down 9.81 m/s² by default.
    void SetGravity(Vec2 unitsPerSecondSquared);
    Vec2 Gravity() const;

    // One physics step of dt seconds (dt 0 only refreshes poses and delivers events).
    void Step(float dt);

    // The first collider along the ray (closest hit). Rays start outside shapes to hit them.
    // A zero direction or a distance of zero or less hits nothing.
    std::optional<RaycastHit2D> RayCast(Vec2 origin, Vec2 direction, float distance = 100000.0f,
                                        bool hitTriggers = true);
    // A collider containing the point, or nullptr.
    Collider2D* OverlapPoint(Vec2 worldPoint, bool hitTriggers = true);

    // Live colliders and bodies (for tests and diagnostics).
    size_t ColliderCount() const;
    size_t BodyCount() const;

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

private:
    PhysicsWorld();
    ~PhysicsWorld();

    friend class Collider2D;
    friend class Rigidbody2D;
    void AddCollider(Collider2D& collider);
    void SetColliderActive(Collider2D& collider, bool active);
    void RemoveCollider(Collider2D& collider);
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;

    void AddRigidbody(Rigidbody2D& body);
    void RemoveRigidbody(Rigidbody2D& body);
    Vec2 BodyVelocity(const Rigidbody2D& body) const;
    void SetBodyVelocity(Rigidbody2D& body, Vec2 v);
    float BodyAngularVelocity(const Rigidbody2D& body) const;
    void SetBodyAngularVelocity(Rigidbody2D& body, float degreesPerSecond);
    float BodyMass(const Rigidbody2D& body) const;
    void ApplyLinear(Rigidbody2D& body, Vec2 amount, std::optional<Vec2> worldPoint, bool impulse);
    void ApplyAngular(Rigidbody2D& body, float amount, bool impulse);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
