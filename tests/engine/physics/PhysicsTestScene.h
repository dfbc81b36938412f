#pragma once
// A scene root and helpers for the physics tests: boxes and circles placed in world units,
// and a recorder of every contact event a collider hears.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace physics_test {

using namespace engine;

// "enter:Bowl", "stay:Bowl", "exit:Bowl", "hit:Floor", "unhit:Floor".
struct Recorder {
    std::vector<std::string> events;
    void Listen(Collider2D& c) {
        c.OnTriggerEnter([this](const Contact2D& k) { events.push_back("enter:" + k.otherName); });
        c.OnTriggerStay([this](const Contact2D& k) { events.push_back("stay:" + k.otherName); });
        c.OnTriggerExit([this](const Contact2D& k) { events.push_back("exit:" + k.otherName); });
        c.OnCollisionEnter([this](const Contact2D& k) { events.push_back("hit:" + k.otherName); });
        c.OnCollisionExit([this](const Contact2D& k) { events.push_back("unhit:" + k.otherName); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        root = Node::Create("Root");
        root->anchoredPosition = {0, 0};
        root->sizeDelta = {2560, 1440};
        root->pivot = {0, 0};
        PhysicsWorld::Instance().SetGravity({0, 0});
    }
    void TearDown() override {
        DestroyQueue::Flush(1000);
        root.reset();
        PhysicsWorld::Instance().SetGravity({0, -981});
        EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u) << "colliders outlived their nodes";
        EXPECT_EQ(PhysicsWorld::Instance().BodyCount(), 0u) << "bodies outlived their nodes";
    }

    Node* Add(const std::string& name, Vec2 worldPos, Vec2 size, Node* parent = nullptr) {
        NodePtr n = Node::Create(name);
        n->sizeDelta = size;
        (parent ? parent : root.get())->AddChild(n);
        n->SetWorldPosition(worldPos);
        return n.get();
    }
    BoxCollider2D* Box(const std::string& name, Vec2 worldPos, Vec2 size, bool trigger, Node* parent = nullptr) {
        auto* c = Add(name, worldPos, size, parent)->AddComponent<BoxCollider2D>();
        c->isTrigger = trigger;
        return c;
    }
    // Handlers outlive a test's locals otherwise: the scene is torn down after the body
    // returns, and the other side hears exits then. Recorders live in the fixture.
    Recorder& NewRecorder() { return recorders.emplace_back(); }
    // Declare after locals that handlers capture: the scene goes before they do.
    struct SceneGuard {
        NodePtr& root;
        ~SceneGuard() {
            DestroyQueue::Flush(1000);
            root.reset();
        }
    };
    SceneGuard TearDownSceneFirst() { return SceneGuard{root}; }

    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Instance().Step(0.02f);
    }

    std::deque<Recorder> recorders;
    NodePtr root;
};

}  // namespace physics_test
