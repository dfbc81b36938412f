/*
 * Keeps a Box2D world in step with scene nodes and turns overlaps into enter, stay and exit
 * events. Colliders and rigidbodies register here; records keyed by collider id and by node tie
 * them to Box2D fixtures and bodies, which are built lazily by the sync that precedes each step,
 * ray cast or point query. Handlers run after the simulation and may switch off or remove
 * colliders, so events carry ids that are looked up again on delivery. The two pair sets hold what
 * currently touches, and comparing them with fresh results yields the next events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kPpm = PhysicsWorld::kUnitsPerMetre;

// Lengths, velocities and accelerations all scale by the same factor: (250, -50) units become
// (2.5, -0.5) metres. Unit vectors such as ray normals must not go through these two.
b2Vec2 ToB2(Vec2 v) { return {v.x / kPpm, v.y / kPpm}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x * kPpm, v.y * kPpm}; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where a node is in the world, as a body sees it: pivot, z rotation and the scale of its axes.
struct Pose {
    Vec2 position;
    float angleDeg = 0;
    Vec2 scale{1, 1};
};

// The angle comes from the x axis alone and the determinant supplies the signed y scale, so a
// mirrored x becomes a half turn plus a mirrored y: scale (-2, 3) reads as 180 degrees with scale
// (2, -3), the same transform. Shear is not represented. A collapsed x axis gives scale zero, for
// which BuildBodyShapes produces no shapes.
Pose ReadPose(const Node& node) {
    Affine m = node.LocalToWorld();
    Pose p;
    p.position = {m.tx, m.ty};
    float sx = std::hypot(m.a, m.b);
    if (sx > 1e-9f) {
        p.angleDeg = std::atan2(m.b, m.a) * kRadToDeg;
        p.scale = {sx, m.Determinant() / sx};  // a negative y scale keeps mirroring
    } else {
        p.scale = {0, 0};
    }
    return p;
}

// The position limit is on the squared length, so nodes closer than 0.001 units count as unmoved.
// Scale is left out because a change of size is caught by the fixture signature. A NaN makes the
// result false.
bool SamePlace(const Pose& a, const Pose& b) {
    return (a.position - b.position).LengthSquared() < 1e-6f && std::fabs(WrapAngle(a.angleDeg - b.angleDeg)) < 1e-3f;
}

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// Puts the smaller id first so that a pair has one key whichever side found it: (7, 3) and (3, 7)
// both give {3, 7}. The directed entries in unannounced must not go through this.
PairKey MakePair(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

// The user data slot holds the collider's id, not an address, so it has to be looked up in the
// colliders map.
std::uint64_t IdOf(b2Fixture* f) { return std::uint64_t(f->GetUserData().pointer); }

// Exact overlap of two fixtures, without Box2D's polygon skin (which would make shapes that
// merely come within two units of each other count as overlapping).
bool FixturesOverlap(b2Fixture* a, b2Fixture* b) {
    b2DistanceInput in;
    // Child index 0 is enough because the fixtures built here are circles and polygons, which have
    // a single child each.
    in.proxyA.Set(a->GetShape(), 0);
    in.proxyB.Set(b->GetShape(), 0);
    if (a->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
    if (b->GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
    in.transformA = a->GetBody()->GetTransform();
    in.transformB = b->GetBody()->GetTransform();
    // Circles are stored as a centre point plus radius, so radii must count; only the polygons had
    // theirs set to zero above.
    in.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so the count must be zero for a cold start.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // Overlapping shapes report distance zero, and the small tolerance makes shapes that exactly
    // touch count too.
    return out.distance < 10.0f * b2_epsilon;
}

// Triggers never make Box2D contacts: their overlaps are found by the world itself.
class SolidOnlyFilter : public b2ContactFilter {
public:
    // As sensors are refused here, the contact list read by FindCollisionPairs holds solid pairs
    // only. Other pairs still obey Box2D's category, mask and group rules.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

// A convex piece in metres, in the body's frame.
struct BodyShape {
    // Selects which fields count: center and radius for a circle, points for a polygon.
    bool circle = false;
    b2Vec2 center{0, 0};
    float radius = 0;
    std::vector<b2Vec2> points;
};

// Filters out input that b2PolygonShape::Set would assert on or weld together. Corners must be
// more than b2_linearSlop apart, and the area must exceed 1e-6 square metres, which is 0.01 square
// units. The absolute value accepts either winding, since a mirroring scale reverses it.
bool ValidPolygon(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > size_t(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t k = i + 1; k < pts.size(); ++k)
            if (b2DistanceSquared(pts[i], pts[k]) <= b2_linearSlop * b2_linearSlop) return false;
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return std::fabs(area) * 0.5f > 1e-6f;
}

// One registered collider, active or not. The pointers are not owned; the record must be erased
// before the collider goes away.
struct ColliderRec {
    Collider2D* collider = nullptr;
    Node* node = nullptr;
    bool active = false;
    std::vector<b2Fixture*> fixtures;
    std::vector<float> signature;  // what the fixtures were built from
};

// One record per node, shared by all its colliders and its rigidbody, so that several colliders on
// a node move as one body. It can exist before body does: SyncBody creates that when there is
// something to simulate.
struct BodyRec {
    Node* node = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<std::uint64_t> colliders;
    Pose pose;  // the node's pose when the body was last placed or wrote back
    bool placed = false;
    // Makes ApplyMass recompute even though the requested mass is the same, for instance after
    // fixtures or the body type changed.
    bool massDirty = true;
    // -1 stands for no requested mass: the body weighs what its fixtures' densities give.
    float appliedMass = -1;
};

// A notice for one listener, held back until the pair sets are up to date. Handlers that run
// earlier in the same batch can remove either collider, hence ids for both sides.
struct PendingEvent {
    Collider2D::Event event;
    std::uint64_t to;
    std::uint64_t about;
    PairKey pair;
    Contact2D contact;
};

}  // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0, -9.81f)};
    SolidOnlyFilter filter;
    // Ordered by id and so by registration, which gives the trigger search a repeatable order.
    std::map<std::uint64_t, ColliderRec> colliders;
    std::unordered_map<Node*, BodyRec> bodies;
    std::set<PairKey> triggerPairs;
    std::set<PairKey> collisionPairs;
    // (listener, other) enters found by this step and not yet delivered: if a handler ends
    // such an overlap first, that side must hear neither the enter nor an exit.
    std::set<PairKey> unannounced;
    // Starts at 1 because OverlapPoint uses 0 for nothing found. Ids are not reused, so a late
    // event cannot reach a newer collider.
    std::uint64_t nextId = 1;
    int hookId = 0;
    // True while bodies are synced, simulated and written back; BodyOf must not create a body
    // then.
    bool stepping = false;

    Impl() { world.SetContactFilter(&filter); }

    void EnsureHook() {
        if (hookId) return;
        hookId = FrameHooks::Add(FramePhase::FixedStep, 0, [](float dt) { PhysicsWorld::Instance().Step(dt); });
    }

    // Finds or creates the record only, no Box2D body. Elements of an unordered_map stay where
    // they are when others are inserted, so the reference holds until this record is erased.
    BodyRec& BodyFor(Node& node) {
        BodyRec& b = bodies[&node];
        b.node = &node;
        return b;
    }

    // Call it after taking a collider or rigidbody off the record. While either kind remains, body
    // and record stay.
    void DropBodyIfUnused(Node* node) {
        auto it = bodies.find(node);
        if (it == bodies.end()) return;
        BodyRec& b = it->second;
        if (!b.colliders.empty() || b.rigidbody) return;
        if (b.body) world.DestroyBody(b.body);
        bodies.erase(it);
    }

    // Clearing the signature forces a rebuild when the collider is switched on again:
    // BuildBodyShapes starts each signature with four numbers, so an empty one cannot match.
    void DestroyFixtures(ColliderRec& c) {
        auto it = bodies.find(c.node);
        for (b2Fixture* f : c.fixtures)
            if (it != bodies.end() && it->second.body) it->second.body->DestroyFixture(f);
        if (!c.fixtures.empty() && it != bodies.end()) it->second.massDirty = true;
        c.fixtures.clear();
        c.signature.clear();
    }

    // With goingAway the pointer is withheld, but name, tag and weak node are still filled in, so
    // a listener can tell what left. The record must therefore still exist; an unknown id gives an
    // empty contact.
    Contact2D ContactAbout(std::uint64_t id, bool goingAway) const {
        Contact2D contact;
        auto it = colliders.find(id);
        if (it == colliders.end()) return contact;
        const ColliderRec& c = it->second;
        contact.other = goingAway ? nullptr : c.collider;
        contact.otherNode = c.node->weak_from_this();
        contact.otherName = c.node->Name();
        contact.otherTag = c.node->Tag();
        return contact;
    }

    // Looks both sides up again, because an earlier handler may have changed them. A listener that
    // is gone or inactive hears nothing; if the other side is gone, the event still arrives with a
    // null pointer.
    void Deliver(const PendingEvent& e) {
        auto to = colliders.find(e.to);
        if (to == colliders.end() || !to->second.active) return;
        Contact2D contact = e.contact;
        if (contact.other && !colliders.count(e.about)) contact.other = nullptr;
        to->second.collider->Deliver(e.event, contact);
    }

    // Ends every overlap and collision of a collider now, e.g. because it was switched off.
    void EndPairsOf(std::uint64_t id, bool notifySelf) {
        // Events are gathered first and delivered after both sets have been cleaned. A handler
        // then sees the pair as ended, and one that switches off another collider cannot
        // invalidate the iterators used here.
        std::vector<PendingEvent> events;
        auto collect = [&](std::set<PairKey>& pairs, Collider2D::Event event) {
            for (auto it = pairs.begin(); it != pairs.end();) {
                if (it->first != id && it->second != id) {
                    ++it;
                    continue;
                }
                std::uint64_t other = it->first == id ? it->second : it->first;
                // A successful erase means this listener has not heard the enter yet, so it gets
                // no exit; erasing also cancels the waiting enter.
                if (!unannounced.erase({other, id})) events.push_back({event, other, id, *it, ContactAbout(id, !notifySelf)});
                // The erase comes before the notifySelf test so that the waiting enter is
                // cancelled even when this collider is being removed and is not to be told.
                if (!unannounced.erase({id, other}) && notifySelf)
                    events.push_back({event, id, other, *it, ContactAbout(other, false)});
                it = pairs.erase(it);
            }
        };
        collect(collisionPairs, Collider2D::Event::CollisionExit);
        collect(triggerPairs, Collider2D::Event::TriggerExit);
        for (auto& e : events) Deliver(e);
    }

    // Scales the collider's local shapes and converts them to metres, recording the resulting
    // numbers in signature. Moving or turning the node leaves the signature alone, while a new
    // scale, density or corner changes it.
    void BuildBodyShapes(const ColliderRec& c, const Pose& pose, std::vector<BodyShape>& out,
                         std::vector<float>& signature) {
        std::vector<ColliderShape> local;
        c.collider->BuildShapes(local);
        const Collider2D& col = *c.collider;
        signature = {col.isTrigger ? 1.0f : 0.0f, col.density, col.friction, col.restitution};
        // A circle cannot become an ellipse, so the larger axis wins: scale (2, -3) makes a radius
        // of 50 units 150, or 1.5 metres.
        float circleScale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
        for (auto& s : local) {
            BodyShape bs;
            if (s.kind == ColliderShape::Kind::Circle) {
                bs.circle = true;
                bs.center = ToB2(Vec2::Scale(s.center, pose.scale));
                bs.radius = s.radius * circleScale / kPpm;
                // Written as a negated comparison so that a NaN radius is rejected along with zero
                // and negative ones.
                if (!(bs.radius > 0) || !std::isfinite(bs.radius) || !std::isfinite(bs.center.x) ||
                    !std::isfinite(bs.center.y))
                    continue;
                signature.insert(signature.end(), {2.0f, bs.center.x, bs.center.y, bs.radius});
            } else {
                for (Vec2 p : s.points) bs.points.push_back(ToB2(Vec2::Scale(p, pose.scale)));
                bool finite = std::all_of(bs.points.begin(), bs.points.end(),
                                          [](const b2Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
                if (!finite || !ValidPolygon(bs.points)) continue;  // too small or flat to simulate
                // Corner count as a marker, 6 for a triangle and 7 for a quad, against 2 for a
                // circle, so that different lists of shapes do not run together into equal
                // signatures.
                signature.push_back(3.0f + float(bs.points.size()));
                for (auto& p : bs.points) signature.insert(signature.end(), {p.x, p.y});
            }
            out.push_back(std::move(bs));
        }
    }

    // Rebuilds only on a difference, because new fixtures lose their contacts and with them the
    // solver's stored impulses. Inactive colliders are skipped; their fixtures are destroyed on
    // switching off.
    void SyncFixtures(BodyRec& b, ColliderRec& c, const Pose& pose) {
        if (!c.active) return;
        std::vector<BodyShape> shapes;
        std::vector<float> signature;
        BuildBodyShapes(c, pose, shapes, signature);
        if (signature == c.signature && !c.fixtures.empty() == !shapes.empty()) return;
        for (b2Fixture* f : c.fixtures) b.body->DestroyFixture(f);
        c.fixtures.clear();
        c.signature = signature;
        b.massDirty = true;
        // CreateFixture clones the shape, so these locals need to live only for the call.
        for (auto& s : shapes) {
            b2FixtureDef def;
            b2CircleShape circle;
            b2PolygonShape polygon;
            if (s.circle) {
                circle.m_p = s.center;
                circle.m_radius = s.radius;
                def.shape = &circle;
            } else {
                // Set builds the convex hull itself, so the winding of the points does not matter.
                // ValidPolygon has already limited their number.
                polygon.Set(s.points.data(), int32(s.points.size()));
                def.shape = &polygon;
            }
            // Box2D asserts on a negative density, so it is clamped to zero.
            def.density = std::max(c.collider->density, 0.0f);
            def.friction = c.collider->friction;
            def.restitution = c.collider->restitution;
            def.isSensor = c.collider->isTrigger;
            def.userData.pointer = uintptr_t(c.collider->physicsId_);
            c.fixtures.push_back(b.body->CreateFixture(&def));
        }
    }

    // Gives a dynamic body its rigidbody's mass while keeping the shape-dependent distribution.
    // With no rigidbody, a body that is not dynamic, or a mass that is zero, negative or not
    // finite, the result of ResetMassData stands.
    void ApplyMass(BodyRec& b) {
        Rigidbody2D* rb = b.rigidbody;
        bool dynamic = b.body->GetType() == b2_dynamicBody;
        float wanted = (rb && dynamic) ? rb->mass : -1;
        if (!b.massDirty && wanted == b.appliedMass) return;
        b.massDirty = false;
        b.appliedMass = wanted;
        // Returns to the density-based values first, so the ratio is not taken from a mass set
        // earlier.
        b.body->ResetMassData();
        if (!(wanted > 0) || !std::isfinite(wanted)) return;
        b2MassData md;
        b.body->GetMassData(&md);
        // If the fixtures weigh 2 and 6 is wanted, the ratio is 3 and the inertia triples too. A
        // body without mass of its own has nothing to scale and uses 1.
        float ratio = md.mass > 0 ? wanted / md.mass : 1.0f;
        md.mass = wanted;
        md.I *= ratio;  // the same distribution, heavier or lighter
        b.body->SetMassData(&md);
    }

    // Brings one body in line with its node and components. The body must exist before fixtures
    // can be attached, and mass comes last because adding or removing fixtures makes Box2D
    // recompute it.
    void SyncBody(BodyRec& b) {
        Node& node = *b.node;
        Rigidbody2D* rb = b.rigidbody;
        bool anyActive = std::any_of(b.colliders.begin(), b.colliders.end(),
                                     [&](std::uint64_t id) { return colliders.at(id).active; });
        if (!b.body && !anyActive && !rb) return;  // nothing to simulate yet
        Pose pose = ReadPose(node);
        // Without an enabled rigidbody the colliders sit on a static body, which still follows its
        // node.
        BodyType type = rb && rb->IsEnabled() ? rb->bodyType : BodyType::Static;
        // A new body starts at the node's place, so it does not sweep there from the origin. A
        // position that is not finite leaves it at the origin.
        if (!b.body) {
            b2BodyDef def;
            def.type = ToB2(type);
            if (Finite(pose.position)) def.position = ToB2(pose.position);
            def.angle = pose.angleDeg * kDegToRad;
            b.body = world.CreateBody(&def);
            b.pose = pose;
            b.placed = true;
            b.massDirty = true;
        }
        b2Body* body = b.body;
        if (body->GetType() != ToB2(type)) {
            body->SetType(ToB2(type));
            b.massDirty = true;
        }
        if (rb) {
            body->SetGravityScale(rb->gravityScale);
            body->SetLinearDamping(std::max(rb->linearDamping, 0.0f));
            body->SetAngularDamping(std::max(rb->angularDamping, 0.0f));
            if (body->IsFixedRotation() != rb->freezeRotation) body->SetFixedRotation(rb->freezeRotation);
        }
        bool enabled = node.IsActiveInHierarchy() && !node.IsDestroyed();
        if (body->IsEnabled() != enabled) body->SetEnabled(enabled);
        // Moves the body only if the node was moved since the last sync or write-back. Otherwise
        // the body's own, more exact position is kept. Velocity survives the move.
        if (!b.placed || !SamePlace(pose, b.pose)) {
            if (Finite(pose.position) && std::isfinite(pose.angleDeg)) {
                body->SetTransform(ToB2(pose.position), pose.angleDeg * kDegToRad);
                // SetTransform does not wake a sleeping body, which would then hang where it was
                // put.
                if (body->GetType() != b2_staticBody) body->SetAwake(true);
            }
            b.pose = pose;
            b.placed = true;
        }
        b.pose.scale = pose.scale;
        for (std::uint64_t id : b.colliders) SyncFixtures(b, colliders.at(id), pose);
        ApplyMass(b);
    }

    void SyncAll() {
        for (auto& [node, b] : bodies) SyncBody(b);
    }

    // Copies simulated poses to the nodes. Static bodies are skipped as they follow their nodes,
    // and bodies that hardly moved are skipped so that rounding does not creep into nodes at rest.
    void WriteBack() {
        for (auto& [nodePtr, b] : bodies) {
            b2Body* body = b.body;
            if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
            Vec2 position = FromB2(body->GetPosition());
            float angleDeg = body->GetAngle() * kRadToDeg;
            Pose target{position, angleDeg, b.pose.scale};
            if (SamePlace(target, b.pose)) continue;
            Node& node = *b.node;
            // Only the difference is added, so a parent's rotation stays out of the local angle:
            // with the parent at 30 and the node at local 10, a body at 55 gives a turn of 15 and
            // a local angle of 25.
            float turn = WrapAngle(angleDeg - ReadPose(node).angleDeg);
            node.SetWorldPosition(position);
            node.localEulerAngles.z += turn;
            b.pose = ReadPose(node);  // what the node reads back, so that only real moves count later
        }
    }

    // Works from current fixtures and transforms, not from contacts, so it also gives results when
    // the step did not simulate. Each pair appears once, even if both sides are triggers or
    // several fixtures overlap.
    std::set<PairKey> FindTriggerPairs() {
        std::set<PairKey> pairs;
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
                found.push_back(f);
                return true;
            }
        } query;
        for (auto& [id, c] : colliders) {
            if (!c.active || !c.collider->isTrigger) continue;
            for (b2Fixture* f : c.fixtures) {
                // Fixtures of a disabled body have no broad-phase proxies, so GetAABB must not be
                // called on them.
                if (!f->GetBody()->IsEnabled()) continue;
                query.found.clear();
                world.QueryAABB(&query, f->GetAABB(0));
                for (b2Fixture* g : query.found) {
                    std::uint64_t other = IdOf(g);
                    // Colliders on the same node share a body and do not trigger each other.
                    if (other == id || g->GetBody() == f->GetBody()) continue;
                    PairKey key = MakePair(id, other);
                    if (pairs.count(key)) continue;
                    // The tree holds padded boxes: compare the tight ones before the exact test.
                    if (!b2TestOverlap(f->GetAABB(0), g->GetAABB(0))) continue;
                    if (FixturesOverlap(f, g)) pairs.insert(key);
                }
            }
        }
        return pairs;
    }

    // The contact list also holds pairs whose boxes merely overlap, hence the touching test. The
    // set folds several fixture contacts between two colliders into one pair.
    std::set<PairKey> FindCollisionPairs() {
        std::set<PairKey> pairs;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            std::uint64_t a = IdOf(c->GetFixtureA()), b = IdOf(c->GetFixtureB());
            if (a != b) pairs.insert(MakePair(a, b));
        }
        return pairs;
    }

    // Example: before {1-2, 1-3} and now {1-3, 2-3} gives exits for 1-2, stays for 1-3 and enters
    // for 2-3, each as two events, one per side. A null stayEvent drops the stays, as for
    // collisions.
    void Diff(const std::set<PairKey>& before, const std::set<PairKey>& now, Collider2D::Event exitEvent,
              Collider2D::Event enterEvent, const Collider2D::Event* stayEvent, std::vector<PendingEvent>& exits,
              std::vector<PendingEvent>& enters, std::vector<PendingEvent>& stays) {
        auto both = [&](std::vector<PendingEvent>& out, Collider2D::Event ev, const PairKey& k) {
            out.push_back({ev, k.first, k.second, k, ContactAbout(k.second, false)});
            out.push_back({ev, k.second, k.first, k, ContactAbout(k.first, false)});
        };
        for (auto& k : before)
            if (!now.count(k)) both(exits, exitEvent, k);
        for (auto& k : now) {
            if (!before.count(k)) both(enters, enterEvent, k);
            else if (stayEvent) both(stays, *stayEvent, k);
        }
    }

    void DetectAndDeliver() {
        std::set<PairKey> triggers = FindTriggerPairs();
        std::set<PairKey> collisions = FindCollisionPairs();
        std::vector<PendingEvent> exits, enters, stays;
        const Collider2D::Event stay = Collider2D::Event::TriggerStay;
        Diff(collisionPairs, collisions, Collider2D::Event::CollisionExit, Collider2D::Event::CollisionEnter, nullptr,
             exits, enters, stays);
        Diff(triggerPairs, triggers, Collider2D::Event::TriggerExit, Collider2D::Event::TriggerEnter, &stay, exits,
             enters, stays);
        // The sets are replaced before any delivery, so handlers calling AreTouching get this
        // step's state and EndPairsOf works on the new pairs.
        triggerPairs = std::move(triggers);
        collisionPairs = std::move(collisions);
        // Used for enters and stays only, so anything that is not a trigger event here is a
        // collision enter.
        auto current = [&](const PendingEvent& e) {
            bool trigger = e.event == Collider2D::Event::TriggerEnter || e.event == Collider2D::Event::TriggerStay;
            return (trigger ? triggerPairs : collisionPairs).count(e.pair) > 0;
        };
        // Filled before the exits go out, because an exit handler can already end a new overlap.
        // Each entry is erased just before its enter is delivered; from then on that listener is
        // owed an exit.
        for (auto& e : enters) unannounced.insert({e.to, e.about});
        for (auto& e : exits) Deliver(e);
        // A handler may have ended an overlap in the meantime (by switching a collider off):
        // then the enter or stay must not come after that.
        for (auto& e : enters)
            if (unannounced.erase({e.to, e.about}) && current(e)) Deliver(e);
        unannounced.clear();
        for (auto& e : stays)
            if (current(e)) Deliver(e);
    }

    // Null for a rigidbody that was never accepted, such as a second one on a node, so the calls
    // below do nothing for it.
    BodyRec* RecOf(const Rigidbody2D& rb) {
        if (!rb.registered_) return nullptr;
        auto it = bodies.find(&rb.GetNode());
        return it == bodies.end() ? nullptr : &it->second;
    }

    // Creates a missing body on demand, so a velocity or impulse given right after adding the
    // component is not lost before the first step.
    b2Body* BodyOf(const Rigidbody2D& rb) {
        BodyRec* b = RecOf(rb);
        if (!b) return nullptr;
        if (!b->body && !stepping) SyncBody(*b);
        return b->body;
    }
};

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders of static nodes may outlive any ordering of static destructors.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// A gravity that is not finite is ignored and the old one stays. (0, -981) units is 9.81 metres
// per second squared downwards.
void PhysicsWorld::SetGravity(Vec2 g) {
    if (Finite(g)) impl_->world.SetGravity(ToB2(g));
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    if (w.stepping) return;  // a handler asked for a step inside a step
    w.stepping = true;
    w.SyncAll();
    // A dt that is zero, negative or not finite skips the simulation, but nodes are still synced
    // and events delivered.
    if (dt > 0 && std::isfinite(dt)) {
        w.world.Step(dt, 8, 3);
        w.WriteBack();
    }
    // Cleared before the handlers run, so that they can use BodyOf on bodies not created yet.
    w.stepping = false;
    w.DetectAndDeliver();
}

std::optional<RaycastHit2D> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers) {
    if (!Finite(origin) || !Finite(direction) || !(distance > 0) || direction.LengthSquared() < 1e-12f)
        return std::nullopt;
    // Caps the ray at ten million units, which also turns an infinite distance into a usable one.
    // The fraction in the hit refers to this capped length.
    distance = std::min(distance, 1e7f);
    // Picks up nodes moved and colliders switched on since the last step, so the answer matches
    // the scene as it is now.
    impl_->SyncAll();
    Vec2 dir = direction.Normalized();
    struct Cast : b2RayCastCallback {
        bool hitTriggers = true;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!hitTriggers && f->IsSensor()) return -1;  // ignore and go on
            fixture = f;
            point = p;
            normal = n;
            fraction = fr;
            return fr;  // clip the ray: only closer hits are reported after this
        }
    } cast;
    cast.hitTriggers = hitTriggers;
    impl_->world.RayCast(&cast, ToB2(origin), ToB2(origin + dir * distance));
    if (!cast.fixture) return std::nullopt;
    auto it = impl_->colliders.find(IdOf(cast.fixture));
    if (it == impl_->colliders.end()) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = it->second.collider;
    hit.node = it->second.node;
    hit.point = FromB2(cast.point);
    hit.normal = {cast.normal.x, cast.normal.y};
    hit.fraction = cast.fraction;
    // The direction was normalised, so a fraction of 0.4 on a 500 unit ray is 200 units.
    hit.distance = cast.fraction * distance;
    return hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 worldPoint, bool hitTriggers) {
    if (!Finite(worldPoint)) return nullptr;
    impl_->SyncAll();
    b2Vec2 p = ToB2(worldPoint);
    struct Query : b2QueryCallback {
        b2Vec2 p;
        bool hitTriggers = true;
        std::uint64_t best = 0;
        bool ReportFixture(b2Fixture* f) override {
            if ((hitTriggers || !f->IsSensor()) && f->TestPoint(p)) {
                std::uint64_t id = IdOf(f);
                if (best == 0 || id < best) best = id;  // the oldest collider, so the answer is stable
            }
            return true;
        }
    } query;
    query.p = p;
    query.hitTriggers = hitTriggers;
    b2AABB box;
    // The broad phase takes a box, so the point is widened by 0.01 units each way; TestPoint then
    // decides exactly.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    impl_->world.QueryAABB(&query, box);
    // With nothing found best is 0, an id no collider has, so the lookup fails and the result is
    // null.
    auto it = impl_->colliders.find(query.best);
    return it == impl_->colliders.end() ? nullptr : it->second.collider;
}

// Counts inactive colliders too, whereas BodyCount counts real Box2D bodies: a node with only
// inactive colliders and no rigidbody may have none.
size_t PhysicsWorld::ColliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::BodyCount() const { return size_t(impl_->world.GetBodyCount()); }

// The collider must already be attached to its node. Its record starts inactive and takes no part
// until SetColliderActive.
void PhysicsWorld::AddCollider(Collider2D& collider) {
    Impl& w = *impl_;
    w.EnsureHook();
    std::uint64_t id = w.nextId++;
    collider.physicsId_ = id;
    ColliderRec& c = w.colliders[id];
    c.collider = &collider;
    c.node = &collider.GetNode();
    w.BodyFor(*c.node).colliders.push_back(id);
}

void PhysicsWorld::SetColliderActive(Collider2D& collider, bool active) {
    Impl& w = *impl_;
    auto it = w.colliders.find(collider.physicsId_);
    if (it == w.colliders.end() || it->second.active == active) return;
    if (active) {
        it->second.active = true;  // shapes are built at the next step or query
        return;
    }
    // Deliver while still active, so that this collider hears its own exits too.
    w.EndPairsOf(collider.physicsId_, true);
    // Looked up again because a handler may have removed the collider during EndPairsOf, which
    // leaves the old iterator invalid.
    it = w.colliders.find(collider.physicsId_);
    if (it == w.colliders.end()) return;
    it->second.active = false;
    w.DestroyFixtures(it->second);
}

// Order matters: the others hear their exits while the record still exists, since ContactAbout
// reads name and tag from it; then fixtures, record and possibly the body go.
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    Impl& w = *impl_;
    if (collider.removed_) return;
    // Set before any handler runs, so a second call made from one returns at once.
    collider.removed_ = true;
    std::uint64_t id = collider.physicsId_;
    auto it = w.colliders.find(id);
    if (it == w.colliders.end()) return;
    it->second.active = false;  // its own handlers hear nothing more
    w.EndPairsOf(id, false);
    it = w.colliders.find(id);
    if (it == w.colliders.end()) return;
    Node* node = it->second.node;
    w.DestroyFixtures(it->second);
    w.colliders.erase(it);
    auto b = w.bodies.find(node);
    if (b != w.bodies.end()) {
        auto& list = b->second.colliders;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    w.DropBodyIfUnused(node);
}

// Answers from the last detection, less the pairs ended since; movement after that step does not
// show yet.
bool PhysicsWorld::AreTouching(const Collider2D& a, const Collider2D& b) const {
    PairKey k = MakePair(a.physicsId_, b.physicsId_);
    return impl_->triggerPairs.count(k) || impl_->collisionPairs.count(k);
}

// The first rigidbody on a node wins. A rejected one is not marked registered, so removing it
// later leaves the first in place.
void PhysicsWorld::AddRigidbody(Rigidbody2D& rb) {
    Impl& w = *impl_;
    w.EnsureHook();
    BodyRec& b = w.BodyFor(rb.GetNode());
    if (b.rigidbody) {
        Log::Warning("PhysicsWorld", "a second Rigidbody2D on " + rb.GetNode().PathString() + " is ignored");
        return;
    }
    b.rigidbody = &rb;
    b.massDirty = true;
    rb.registered_ = true;
}

// If colliders remain, the body stays and turns static at the next sync; otherwise it is destroyed
// here.
void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rb) {
    Impl& w = *impl_;
    if (!rb.registered_) return;
    rb.registered_ = false;
    auto it = w.bodies.find(&rb.GetNode());
    if (it == w.bodies.end() || it->second.rigidbody != &rb) return;
    it->second.rigidbody = nullptr;
    it->second.massDirty = true;
    w.DropBodyIfUnused(&rb.GetNode());
}

// Reading does not create a body: until one exists, the velocity is zero.
Vec2 PhysicsWorld::BodyVelocity(const Rigidbody2D& rb) const {
    BodyRec* b = impl_->RecOf(rb);
    return b && b->body ? FromB2(b->body->GetLinearVelocity()) : Vec2{};
}

// Box2D ignores velocities on static bodies, so this has no effect while the rigidbody is static
// or disabled.
void PhysicsWorld::SetBodyVelocity(Rigidbody2D& rb, Vec2 v) {
    if (!Finite(v)) return;
    if (b2Body* body = impl_->BodyOf(rb)) body->SetLinearVelocity(ToB2(v));
}

float PhysicsWorld::BodyAngularVelocity(const Rigidbody2D& rb) const {
    BodyRec* b = impl_->RecOf(rb);
    return b && b->body ? b->body->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody2D& rb, float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (b2Body* body = impl_->BodyOf(rb)) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Creates the body and its fixtures if needed, so the mass is right even before the first step. On
// an existing body, a changed mass shows only after the next sync.
float PhysicsWorld::BodyMass(const Rigidbody2D& rb) const {
    b2Body* body = impl_->BodyOf(rb);
    return body ? body->GetMass() : 0.0f;
}

void PhysicsWorld::ApplyLinear(Rigidbody2D& rb, Vec2 amount, std::optional<Vec2> worldPoint, bool impulse) {
    if (!Finite(amount) || (worldPoint && !Finite(*worldPoint))) return;
    b2Body* body = impl_->BodyOf(rb);
    if (!body) return;
    b2Vec2 a = ToB2(amount);
    b2Vec2 p = worldPoint ? ToB2(*worldPoint) : body->GetWorldCenter();
    if (impulse) body->ApplyLinearImpulse(a, p, true);
    else body->ApplyForce(a, p, true);
}

void PhysicsWorld::ApplyAngular(Rigidbody2D& rb, float amount, bool impulse) {
    if (!std::isfinite(amount)) return;
    b2Body* body = impl_->BodyOf(rb);
    if (!body) return;
    // Torque contains length squared, so the factor applies twice: 50000 becomes 5.
    float a = amount / (kPpm * kPpm);
    if (impulse) body->ApplyAngularImpulse(a, true);
    else body->ApplyTorque(a, true);
}

}  // namespace engine
