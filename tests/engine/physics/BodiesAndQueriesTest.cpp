/*
 * Checks rigid bodies, ray and point queries and JSON templates against the shared PhysicsWorld.
 * The PhysicsScene fixture supplies nodes through Add and Box and moves the world on with Step,
 * 0.02 s at a time, so 50 steps make a second. Data flows both ways: a step writes a body's motion
 * into its node, and a node moved by hand takes its body or collider along before the next step or
 * query. Tests that need gravity set it themselves.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "PhysicsTestScene.h"
#include "engine/core/FrameHooks.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// The type is set after the component has been attached, so the tests depend on such a late change
// taking effect.
Rigidbody2D* Body(Node& n, BodyType type = BodyType::Dynamic) {
    auto* rb = n.AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    return rb;
}

TEST_F(PhysicsScene, ImpulseChangesVelocityByImpulseOverMass) {
    Node* n = Add("Crate", {500, 500}, {50, 50});
    n->AddComponent<BoxCollider2D>();
    auto* rb = Body(*n);
    rb->mass = 2;
    EXPECT_NEAR(rb->Mass(), 2.0f, 1e-4f);
    // The velocity changes at once, without a step: 200 / 2 = 100 and -100 / 2 = -50. One second
    // without gravity or damping then moves the crate by the same amounts.
    rb->AddImpulse({200, -100});
    EXPECT_NEAR(rb->Velocity().x, 100, 1e-2f);
    EXPECT_NEAR(rb->Velocity().y, -50, 1e-2f);
    Step(50);  // one second
    EXPECT_NEAR(n->WorldPosition().x, 600, 0.5f);
    EXPECT_NEAR(n->WorldPosition().y, 450, 0.5f);
}

TEST_F(PhysicsScene, ForceAcceleratesLikeNewtonSays) {
    Node* n = Add("Crate", {500, 500}, {50, 50});
    n->AddComponent<BoxCollider2D>();
    auto* rb = Body(*n);
    rb->mass = 4;
    for (int i = 0; i < 50; ++i) {
        // A single call would give just 400 / 4 · 0.02 = 2 units per second, so the force is
        // renewed before each of the 50 steps to reach 100.
        rb->AddForce({400, 0});  // forces last one step, as in Box2D
        Step();
    }
    EXPECT_NEAR(rb->Velocity().x, 100, 0.5f);  // a = 100 units/s² for 1 s
}

struct Spin {
    const char* name;
    // Receives the node too, so that the off-centre cases can give their contact point in world
    // space.
    std::function<void(Rigidbody2D&, Node&)> push;
    int expectedSign;  // +1 counter-clockwise
};

class SpinCase : public PhysicsScene, public ::testing::WithParamInterface<Spin> {};

TEST_P(SpinCase, TurnsTheWayOurYUpSpaceSays) {
    const Spin& sc = GetParam();
    Node* n = Add("Wheel", {500, 500}, {100, 100});
    n->AddComponent<BoxCollider2D>();
    auto* rb = Body(*n);
    sc.push(*rb, *n);
    Step(10);
    // A body that does not turn would count as -1 here; the size check on the next line keeps it
    // from passing the clockwise cases.
    EXPECT_EQ(rb->AngularVelocity() > 0 ? 1 : -1, sc.expectedSign) << sc.name;
    EXPECT_GT(std::fabs(rb->AngularVelocity()), 1.0f) << sc.name;
    EXPECT_EQ(n->localEulerAngles.z > 0 ? 1 : -1, sc.expectedSign) << sc.name;
}

// The sign of an off-centre push follows from the cross product of arm and impulse. With arm (0,
// 40) and impulse (100, 0) it is 0 · 0 - 40 · 100 = -4000, clockwise; below the centre it is
// +4000.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SpinCase,
    ::testing::Values(Spin{"positive torque", [](Rigidbody2D& rb, Node&) { rb.AddTorque(5e6f); }, +1},
                      Spin{"negative torque", [](Rigidbody2D& rb, Node&) { rb.AddTorque(-5e6f); }, -1},
                      Spin{"positive angular impulse", [](Rigidbody2D& rb, Node&) { rb.AddAngularImpulse(1e5f); }, +1},
                      Spin{"negative angular impulse", [](Rigidbody2D& rb, Node&) { rb.AddAngularImpulse(-1e5f); }, -1},
                      Spin{"rightward push above the centre",
                           [](Rigidbody2D& rb, Node& n) { rb.AddImpulse({100, 0}, n.WorldPosition() + Vec2{0, 40}); },
                           -1},
                      Spin{"rightward push below the centre",
                           [](Rigidbody2D& rb, Node& n) { rb.AddImpulse({100, 0}, n.WorldPosition() + Vec2{0, -40}); },
                           +1}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(PhysicsScene, OnlyDynamicBodiesTakeForcesAndGravity) {
    PhysicsWorld::Instance().SetGravity({0, -981});
    for (BodyType type : {BodyType::Static, BodyType::Kinematic}) {
        Node* n = Add("Still", {500, 500}, {50, 50});
        n->AddComponent<BoxCollider2D>();
        auto* rb = Body(*n, type);
        rb->AddImpulse({1000, 1000});
        rb->AddTorque(1e6f);
        Step(20);
        // Compared exactly: such a body must not drift even slightly under gravity, impulse or
        // torque.
        EXPECT_EQ(n->WorldPosition(), (Vec2{500, 500}));
        EXPECT_EQ(n->localEulerAngles.z, 0);
        // Destroy by itself just queues the node. Flushing clears it away before the next round
        // puts another body in the same place.
        n->Destroy();
        DestroyQueue::Flush(0);
    }
}

TEST_F(PhysicsScene, TheFrameLoopsFixedStepDrivesTheWorld) {
    Node* n = Add("Puck", {500, 500}, {50, 50});
    n->AddComponent<CircleCollider2D>();
    Body(*n)->SetVelocity({100, 0});
    // Step is not used here: the world has to be reached through the frame hook, and one step at
    // 100 units per second gives 2 units.
    FrameHooks::Run(FramePhase::FixedStep, 0.02f);
    EXPECT_NEAR(n->WorldPosition().x, 502, 0.01f);
}

TEST_F(PhysicsScene, KinematicVelocityMovesTheNodeAndADraggedBodyFollowsTheNode) {
    Node* n = Add("Cart", {500, 500}, {50, 50});
    // No collider is added, so a kinematic body has to move without one.
    auto* rb = Body(*n, BodyType::Kinematic);
    rb->SetVelocity({50, 0});
    Step(50);
    EXPECT_NEAR(n->WorldPosition().x, 550, 0.1f);
    n->SetWorldPosition({100, 100});  // a drag moves the node: the body goes along
    // The velocity of 50 is still set, so one step leads from the new place at x 100 to 101. A
    // body that ignored the drag would pull the node back to about 551.
    Step();
    EXPECT_NEAR(n->WorldPosition().x, 101, 0.1f);
    EXPECT_NEAR(n->WorldPosition().y, 100, 0.1f);
}

TEST_F(PhysicsScene, DynamicBodyLandsOnAStaticFloorAndReportsTheCollision) {
    PhysicsWorld::Instance().SetGravity({0, -981});
    auto* floor = Box("Floor", {500, 100}, {1000, 40}, false);
    Node* ball = Add("Ball", {500, 300}, {40, 40});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    Body(*ball);
    Recorder& ballSide = NewRecorder();
    Recorder& floorSide = NewRecorder();
    ballSide.Listen(*circle);
    floorSide.Listen(*floor);
    // Three seconds are ample: the fall of 160 units takes about 0.6 s, and the rest lets the ball
    // settle. Its centre then lies its radius of 20 above the floor's top.
    Step(150);
    EXPECT_NEAR(ball->WorldPosition().y, 140, 2.0f);  // resting on the floor's top at y 120
    // Exactly one event on each side, although contact lasts for many steps.
    EXPECT_EQ(ballSide.Take(), Events{"hit:Floor"});
    EXPECT_EQ(floorSide.Take(), Events{"hit:Ball"});
    // Disabling a collider has to end the contact immediately, before another step. The resting
    // ball must then start to fall again: about 20 units in the next 0.2 s.
    floor->SetEnabled(false);
    EXPECT_EQ(ballSide.Take(), Events{"unhit:Floor"});
    Step(10);
    EXPECT_LT(ball->WorldPosition().y, 130);  // falls through now
}

TEST_F(PhysicsScene, RayCastReturnsTheClosestHit) {
    auto* near = Box("Near", {500, 500}, {100, 100}, false);
    Box("Far", {900, 500}, {100, 100}, false);
    auto hit = PhysicsWorld::Instance().RayCast({100, 500}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->node, &near->GetNode());
    // The near box reaches from x 450 to 550, so the ray from x 100 travels 350. The normal points
    // back towards the ray's origin.
    EXPECT_NEAR(hit->point.x, 450, 0.01f);
    EXPECT_NEAR(hit->point.y, 500, 0.01f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit->distance, 350, 0.01f);
}

struct Ray {
    const char* name;
    Vec2 origin, direction;
    float distance;
    bool hitTriggers;
    const char* expected;  // node name, or nullptr for no hit
};

class RayCase : public PhysicsScene, public ::testing::WithParamInterface<Ray> {};

TEST_P(RayCase, FindsWhatLiesOnTheRay) {
    const Ray& rc = GetParam();
    // Along y 500 the trigger covers x 250 to 350 and the solid box x 550 to 650.
    Box("Trigger", {300, 500}, {100, 100}, true);
    Box("Solid", {600, 500}, {100, 100}, false);
    Node* tilted = Add("Tilted", {600, 900}, {300, 20});
    tilted->AddComponent<BoxCollider2D>();
    // Set without a step in between, so the query itself has to pick up the new angle. The box
    // then covers x 590 to 610 and y 750 to 1050.
    tilted->localEulerAngles.z = 90;  // stands upright: 20 wide, 300 tall
    auto hit = PhysicsWorld::Instance().RayCast(rc.origin, rc.direction, rc.distance, rc.hitTriggers);
    if (!rc.expected) {
        EXPECT_FALSE(hit) << rc.name;
    } else {
        ASSERT_TRUE(hit) << rc.name;
        EXPECT_EQ(hit->node->Name(), rc.expected) << rc.name;
    }
}

// A distance of 200 ends before the trigger's face at 250. The direction gives just the heading:
// (0, 25) still reaches the solid box 450 units away. Unrotated, the tilted box would be missed at
// y 1000 and hit at x 700, so those two cases prove its rotation is used. A ray that starts inside
// a box does not report that box, and a zero direction or a negative distance finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Queries, RayCase,
    ::testing::Values(Ray{"trigger first", {0, 500}, {1, 0}, 10000, true, "Trigger"},
                      Ray{"triggers skipped", {0, 500}, {1, 0}, 10000, false, "Solid"},
                      Ray{"too short", {0, 500}, {1, 0}, 200, true, nullptr},
                      Ray{"pointing away", {0, 500}, {-1, 0}, 10000, true, nullptr},
                      Ray{"unnormalised direction", {600, 0}, {0, 25}, 10000, true, "Solid"},
                      Ray{"zero direction", {0, 500}, {0, 0}, 10000, true, nullptr},
                      Ray{"negative distance", {0, 500}, {1, 0}, -5, true, nullptr},
                      Ray{"rotated box is tall", {0, 1000}, {1, 0}, 10000, true, "Tilted"},
                      Ray{"rotated box is narrow", {700, 700}, {0, 1}, 10000, true, nullptr},
                      Ray{"from inside a box", {600, 500}, {1, 0}, 10000, true, nullptr}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(PhysicsScene, QueriesSeeANodeMovedSinceTheLastStep) {
    auto* box = Box("Box", {500, 500}, {100, 100}, false);
    // No step follows, so the queries themselves have to bring the collider up to date. The old
    // place must be empty and the new one filled, and an inactive node must not be found.
    box->GetNode().SetWorldPosition({1500, 500});
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({500, 500}), nullptr);
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({1500, 500}), box);
    box->GetNode().SetActive(false);
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({1500, 500}), nullptr);
}

TEST_F(PhysicsScene, TemplatesBuildAndClonesCarryTheSettings) {
    RegisterEngineComponents();
    auto make = [](const char* type, const char* json) {
        auto* f = ComponentRegistry::Find(type);
        EXPECT_NE(f, nullptr) << type;
        return (*f)(nlohmann::json::parse(json));
    };
    auto box = make("BoxCollider2D", R"({"isTrigger": true, "offset": [5, 6], "size": [30, 40]})");
    auto* b = dynamic_cast<BoxCollider2D*>(box.get());
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isTrigger);
    EXPECT_EQ(b->offset, (Vec2{5, 6}));
    EXPECT_EQ(b->size, (Vec2{30, 40}));
    auto poly = make("PolygonCollider2D", R"({"points": [[0,0],[10,0],[0,10]]})");
    EXPECT_EQ(dynamic_cast<PolygonCollider2D*>(poly.get())->points.size(), 3u);
    auto rb = make("Rigidbody2D", R"({"bodyType": "Kinematic", "gravityScale": 0, "mass": 3})");
    auto* r = dynamic_cast<Rigidbody2D*>(rb.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->bodyType, BodyType::Kinematic);
    EXPECT_EQ(r->mass, 3);

    // Each template has one bad value and has to throw. Values are not converted either: the
    // number 1 does not pass for the boolean isTrigger.
    for (auto [type, json] : std::vector<std::pair<const char*, const char*>>{
             {"Rigidbody2D", R"({"bodyType": "Floppy"})"},
             {"BoxCollider2D", R"({"size": [1]})"},
             {"CircleCollider2D", R"({"radius": "big"})"},
             {"PolygonCollider2D", R"({"points": 4})"},
             {"BoxCollider2D", R"({"isTrigger": 1})"}}) {
        EXPECT_THROW(make(type, json), std::runtime_error) << type << " " << json;
    }

    // A cloned node brings its colliders into the world with the same settings.
    Node* n = Add("Salt", {500, 500}, {50, 50});
    n->AddComponent<CircleCollider2D>()->isTrigger = true;
    n->GetComponent<CircleCollider2D>()->radius = 12;
    Body(*n, BodyType::Kinematic);
    NodePtr copy = n->Clone();
    // Puts the clone into the scene tree, next to its original.
    root->AddChild(copy);
    auto* cc = copy->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(cc);
    EXPECT_TRUE(cc->isTrigger);
    EXPECT_EQ(cc->radius, 12);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->bodyType, BodyType::Kinematic);
    // The original and its clone. The colliders built from JSON above belong to no node and do not
    // count.
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 2u);
    // Contacts are found during a step. The clone lies exactly on its original, and since they are
    // triggers they have to report touching although neither body is dynamic.
    Step();
    EXPECT_TRUE(cc->IsTouching(*n->GetComponent<CircleCollider2D>()));
}

}  // namespace
}  // namespace physics_test
