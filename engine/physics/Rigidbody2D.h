#pragma once
// The body of a node's colliders. A node with colliders and no Rigidbody2D is static.
//
// Units: positions and velocities in canvas units (per second); angles in degrees, positive
// turning counter-clockwise (y points up), like Node::localEulerAngles.z. Forces are
// mass × units / s², impulses mass × units / s, torques mass × units² / s² and angular
// impulses mass × units² / s, so that AddImpulse({v, 0}) on a body of mass 1 adds v units/s.
//
// Every body follows its node: when the node was moved since the last step (by a drag, a
// tween, a parent), the body is placed there before the step. After the step kinematic and
// dynamic bodies write their pose back to the node.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    // Greater than zero: the body's mass; otherwise the colliders' density decides.
    float mass = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool freezeRotation = false;

    // Read and written through the simulation; zero while the body is not in the world yet.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // The mass the simulation uses.
    float Mass() const;

    // Applied to dynamic bodies only; anything else ignores them, as Box2D does. A point is
    // in world units; without one the force acts at the centre of mass.
    void AddForce(Vec2 force, std::optional<Vec2> worldPoint = std::nullopt);
    void AddImpulse(Vec2 impulse, std::optional<Vec2> worldPoint = std::nullopt);
    void AddTorque(float torque);
    void AddAngularImpulse(float impulse);

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override;

private:
    friend class PhysicsWorld;
    bool registered_ = false;
};

}  // namespace engine
