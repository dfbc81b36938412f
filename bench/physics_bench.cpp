// Cost of one physics step as the game uses it: static trigger targets, dragged items moved by
// their nodes (so every step re-places them), trigger events to deliver; and a pile of
// dynamic bodies for the solver.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// range(0) static trigger targets, range(1) items moving through them every step.
void BM_TriggerStep(benchmark::State& state) {
    PhysicsWorld::Instance().SetGravity({0, 0});
    long events = 0;  // before the scene: exits reach it while the scene is torn down
    NodePtr root = Node::Create("Root");
    int targets = int(state.range(0)), items = int(state.range(1));
    for (int i = 0; i < targets; ++i) {
        NodePtr n = Node::Create("Target");
        n->sizeDelta = {120, 120};
        n->anchoredPosition = {float(i % 20) * 128, float(i / 20) * 128};
        n->AddComponent<BoxCollider2D>()->isTrigger = true;
        root->AddChild(n);
    }
    std::vector<Node*> moving;
    for (int i = 0; i < items; ++i) {
        NodePtr n = Node::Create("Item");
        n->sizeDelta = {80, 80};
        auto* c = n->AddComponent<CircleCollider2D>();
        c->OnTriggerEnter([&](const Contact2D&) { ++events; });
        c->OnTriggerExit([&](const Contact2D&) { ++events; });
        root->AddChild(n);
        moving.push_back(n.get());
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < moving.size(); ++i)
            moving[i]->anchoredPosition = {1280 + 1200 * std::cos(t + float(i)), 700 + 600 * std::sin(t * 1.3f + float(i))};
        PhysicsWorld::Instance().Step(0.02f);
    }
    state.counters["events/step"] = double(events) / double(state.iterations());
}
BENCHMARK(BM_TriggerStep)->Args({20, 3})->Args({100, 10})->Args({400, 50})->Unit(benchmark::kMicrosecond);

void BM_DynamicPile(benchmark::State& state) {
    PhysicsWorld::Instance().SetGravity({0, -981});
    NodePtr root = Node::Create("Root");
    NodePtr floor = Node::Create("Floor");
    floor->sizeDelta = {2560, 40};
    floor->anchoredPosition = {1280, 20};
    floor->AddComponent<BoxCollider2D>();
    root->AddChild(floor);
    for (int i = 0; i < state.range(0); ++i) {
        NodePtr n = Node::Create("Crate");
        n->sizeDelta = {40, 40};
        n->anchoredPosition = {200 + float(i % 40) * 50, 100 + float(i / 40) * 50};
        n->AddComponent<BoxCollider2D>();
        n->AddComponent<Rigidbody2D>();
        root->AddChild(n);
    }
    for (auto _ : state) PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_DynamicPile)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
