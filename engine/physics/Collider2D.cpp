/*
 * Links a collider component to the shared PhysicsWorld and passes contact events on to listeners.
 * Attaching registers it, activation changes are forwarded, and OnDestroy or the destructor takes
 * it out, with removed_ guarding against doing so twice. Events come back through Deliver, which
 * picks the handlers by event kind.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

Collider2D::~Collider2D() {
    // A node dropped without Destroy still takes its colliders out of the world.
    if (!removed_ && physicsId_ != 0) PhysicsWorld::Instance().RemoveCollider(*this);
}

// Ids count up from 1 within this collider and are not reused, so an old id cannot remove a newer
// listener. They mean nothing to another collider.
int Collider2D::AddListener(Event event, ContactHandler handler) {
    int id = nextListenerId_++;
    listeners_.push_back({id, event, std::move(handler)});
    return id;
}

int Collider2D::OnTriggerEnter(ContactHandler handler) { return AddListener(Event::TriggerEnter, std::move(handler)); }
int Collider2D::OnTriggerStay(ContactHandler handler) { return AddListener(Event::TriggerStay, std::move(handler)); }
int Collider2D::OnTriggerExit(ContactHandler handler) { return AddListener(Event::TriggerExit, std::move(handler)); }
int Collider2D::OnCollisionEnter(ContactHandler handler) {
    return AddListener(Event::CollisionEnter, std::move(handler));
}
int Collider2D::OnCollisionExit(ContactHandler handler) { return AddListener(Event::CollisionExit, std::move(handler)); }

// An unknown or already removed id changes nothing.
void Collider2D::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return PhysicsWorld::Instance().AreTouching(*this, other);
}

void Collider2D::Deliver(Event event, const Contact2D& contact) {
    // A copy: a handler may add or remove listeners, or remove this very component.
    std::vector<ContactHandler> handlers;
    for (auto& l : listeners_)
        if (l.event == event) handlers.push_back(l.handler);
    // Because copies run, a handler removed during this loop is still called this time, and one
    // added waits for the next event. No member may be touched from here on, since the component
    // may be gone.
    for (auto& h : handlers) h(contact);
}

void Collider2D::OnAttach() { PhysicsWorld::Instance().AddCollider(*this); }

void Collider2D::OnActiveChanged(bool activeAndEnabled) {
    if (removed_) return;  // destroyed nodes are still detached afterwards, which flips activation
    PhysicsWorld::Instance().SetColliderActive(*this, activeAndEnabled);
}

void Collider2D::OnDestroy() {
    if (removed_) return;
    PhysicsWorld::Instance().RemoveCollider(*this);
}

Vec2 Collider2D::ShapeCenter() const { return GetNode().LocalRect().Center() + offset; }

ColliderShape Collider2D::BoxShape(Vec2 c, Vec2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polygon;
    // Corners run from the low x, low y one around the box: centre {0, 0} and size {4, 2} give
    // {-2, -1}, {2, -1}, {2, 1}, {-2, 1}.
    shape.points = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
    return shape;
}

// Listeners and physics state stay behind, so a clone starts without handlers. Size or radius is
// left to the derived Clone.
void Collider2D::CopyColliderSettingsTo(Collider2D& copy) const {
    copy.isTrigger = isTrigger;
    copy.offset = offset;
    copy.density = density;
    copy.friction = friction;
    copy.restitution = restitution;
}

}  // namespace engine
