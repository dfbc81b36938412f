// Cost of live particles per frame: update (ageing, motion, deaths, emission) and building the
// one triangle batch handed to the renderer. The renderer itself is a null context here.
#include <benchmark/benchmark.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

class NullContext : public RenderContext {
public:
    size_t vertices = 0;
    float ScaleFactor() const override { return 1; }
    void DrawSprite(std::string_view, const Vec2[4], Color) override {}
    void DrawSpriteRegion(std::string_view, const Vec2[4], Vec2, Vec2, Color) override {}
    void DrawTriangles(std::string_view, const std::vector<Vertex>& v, const std::vector<int>&) override {
        vertices += v.size();
    }
    void DrawRect(const Vec2[4], Color) override {}
    void DrawText(std::string_view, const Vec2[4], const TextStyle&) override {}
};

// A steady stream: births balance deaths at about state.range(0) living particles.
void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    Random::Seed(1);
    NodePtr node = Node::Create("Fx");
    auto* e = node->AddComponent<ParticleEmitter>();
    float living = float(state.range(0));
    e->maxParticles = int(living) * 2;
    e->lifetime = {0.8f, 1.2f};
    e->rateOverTime = living;  // one second of life on average
    e->startSpeed = {50, 150};
    e->spread = 60;
    e->gravity = {0, -400};
    e->sizeOverLife = {1, 0.3f};
    e->fadeIn = 0.1f;
    e->rotationSpeed = {-90, 90};
    e->sprite = "fx/sugar";
    for (int i = 0; i < 120; ++i) e->Update(1.0f / 60);  // warm up to the steady count
    NullContext ctx;
    for (auto _ : state) {
        e->Update(1.0f / 60);
        e->Draw(ctx);
        benchmark::DoNotOptimize(ctx.vertices);
    }
    state.counters["living"] = double(e->ParticleCount());
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
