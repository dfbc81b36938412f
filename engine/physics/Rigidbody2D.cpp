/*
 * Passes velocity, mass and force calls on to the PhysicsWorld singleton, with this component
 * identifying the body, so velocities are not stored here. Attaching registers the body with the
 * world.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Takes the body out of the world even if OnDestroy never ran; after OnDestroy this is a second
// removal call.
Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Instance().RemoveRigidbody(*this); }

void Rigidbody2D::OnAttach() { PhysicsWorld::Instance().AddRigidbody(*this); }
void Rigidbody2D::OnDestroy() { PhysicsWorld::Instance().RemoveRigidbody(*this); }

Vec2 Rigidbody2D::Velocity() const { return PhysicsWorld::Instance().BodyVelocity(*this); }
void Rigidbody2D::SetVelocity(Vec2 v) { PhysicsWorld::Instance().SetBodyVelocity(*this, v); }
float Rigidbody2D::AngularVelocity() const { return PhysicsWorld::Instance().BodyAngularVelocity(*this); }
void Rigidbody2D::SetAngularVelocity(float d) { PhysicsWorld::Instance().SetBodyAngularVelocity(*this, d); }
float Rigidbody2D::Mass() const { return PhysicsWorld::Instance().BodyMass(*this); }

// The last argument tells the two kinds apart: false for a force, true for an impulse.
void Rigidbody2D::AddForce(Vec2 force, std::optional<Vec2> p) { PhysicsWorld::Instance().ApplyLinear(*this, force, p, false); }
void Rigidbody2D::AddImpulse(Vec2 impulse, std::optional<Vec2> p) {
    PhysicsWorld::Instance().ApplyLinear(*this, impulse, p, true);
}
void Rigidbody2D::AddTorque(float torque) { PhysicsWorld::Instance().ApplyAngular(*this, torque, false); }
void Rigidbody2D::AddAngularImpulse(float impulse) { PhysicsWorld::Instance().ApplyAngular(*this, impulse, true); }

// Copies the settings only; registration and current velocity stay with the original, and the copy
// joins the world through its own OnAttach.
std::unique_ptr<Component> Rigidbody2D::Clone() const {
    auto copy = std::make_unique<Rigidbody2D>();
    copy->bodyType = bodyType;
    copy->gravityScale = gravityScale;
    copy->mass = mass;
    copy->linearDamping = linearDamping;
    copy->angularDamping = angularDamping;
    copy->freezeRotation = freezeRotation;
    return copy;
}

}  // namespace engine
