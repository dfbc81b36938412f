#pragma once
// Base of the 2D colliders. A collider sits on a node and follows it every physics step;
// its shape is given in the node's own units, centred on the node's rect, and turns and scales
// with the node. Colliders belong to the Rigidbody2D on their own node (static without one);
// several colliders on one node share that body and never report each other.
//
// Triggers: while a trigger overlaps another collider (trigger or not, any body types — even
// two static ones), both receive OnTriggerEnter once when the overlap begins (in the physics
// step in which it begins), OnTriggerStay in every later step while it lasts, and
// OnTriggerExit once when it ends. Within a step exits are delivered before enters, so
// "leave one target, reach the next" never leaves a stale flag behind.
// Disabling the collider or deactivating its node ends its overlaps at once: both sides get
// the exit. Destroying the node (or removing the component) gives the exit to the other side
// only, because the destroyed object's own handlers belong to something being torn down.
//
// Solid (non-trigger) colliders collide through Box2D where at least one body is dynamic and
// report OnCollisionEnter / OnCollisionExit.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"

namespace engine {

// One convex piece of a collider, in the node's local units.
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 center;                // circles
    float radius = 0;           // circles
    std::vector<Vec2> points;   // polygons: convex, at most 8 points
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    // Moves the shape inside the node, in the node's local units.
    Vec2 offset{};
    float density = 1.0f;  // per square metre; used when a dynamic body has no explicit mass
    float friction = 0.4f;
    float restitution = 0.0f;

    // Handlers return an id for RemoveListener.
    int OnTriggerEnter(ContactHandler handler);
    int OnTriggerStay(ContactHandler handler);
    int OnTriggerExit(ContactHandler handler);
    int OnCollisionEnter(ContactHandler handler);
    int OnCollisionExit(ContactHandler handler);
    void RemoveListener(int id);

    // Whether this collider currently overlaps (trigger) or touches (solid) `other`.
    bool IsTouching(const Collider2D& other) const;

    // The convex pieces of the shape in the node's local units (pivot at the origin).
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;

    void OnAttach() override;
    void OnActiveChanged(bool activeAndEnabled) override;
    void OnDestroy() override;

    enum class Event { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

protected:
    void CopyColliderSettingsTo(Collider2D& copy) const;
    // Where the shape sits in the node: the centre of its rect moved by `offset`.
    Vec2 ShapeCenter() const;
    // A rectangle of `size` around `center`, as one polygon piece.
    static ColliderShape BoxShape(Vec2 center, Vec2 size);

private:
    friend class PhysicsWorld;
    void Deliver(Event event, const Contact2D& contact);

    struct Listener {
        int id;
        Event event;
        ContactHandler handler;
    };
    int AddListener(Event event, ContactHandler handler);
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    std::uint64_t physicsId_ = 0;
    bool removed_ = false;
};

}  // namespace engine
