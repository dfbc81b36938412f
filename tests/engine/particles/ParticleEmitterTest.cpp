/*
 * Advances ParticleEmitter by hand-picked frame times and checks how many particles exist, where
 * they are and which triangles they produce. The fixture seeds the shared random generator and
 * creates a node before each test; Make then adds an emitter with long-lived particles that do not
 * fade out, and the test changes the settings it is about. Emission, movement and ageing take
 * place in Update, while Draw passes the current particles to a RecordingContext that keeps them
 * for inspection. The last test builds emitters from JSON and clones one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// Remembers the triangle batches it is asked to draw.
class RecordingContext : public RenderContext {
public:
    struct Batch {
        std::string sprite;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Batch> batches;
    float ScaleFactor() const override { return 1; }
    // The other draw calls are ignored, so particles drawn through them would be missing from
    // `batches`.
    void DrawSprite(std::string_view, const Vec2[4], Color) override {}
    void DrawSpriteRegion(std::string_view, const Vec2[4], Vec2, Vec2, Color) override {}
    void DrawTriangles(std::string_view sprite, const std::vector<Vertex>& v, const std::vector<int>& i) override {
        // Stored as copies, so a batch can be examined after Draw has returned.
        batches.push_back({std::string(sprite), v, i});
    }
    void DrawRect(const Vec2[4], Color) override {}
    void DrawText(std::string_view, const Vec2[4], const TextStyle&) override {}
};

class Emitter : public ::testing::Test {
protected:
    void SetUp() override {
        // Restarts the random sequence, so a test's result does not depend on the tests run before
        // it.
        Random::Seed(42);
        node = Node::Create("Sugar");
        node->anchoredPosition = {500, 500};
    }
    ParticleEmitter& Make() {
        auto* e = node->AddComponent<ParticleEmitter>();
        e->lifetime = 100;  // nothing dies unless a test says so
        e->fadeOut = 0;
        return *e;
    }
    static void Run(ParticleEmitter& e, float seconds, float dt) {
        // Rounded, because a float quotient just below 50 would lose a whole frame if it were cut
        // off.
        int frames = int(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) e.Update(dt);
    }
    NodePtr node;
};

struct RateCase {
    float rate, dt, seconds;
    size_t expected;
};

class EmitterRate : public Emitter, public ::testing::WithParamInterface<RateCase> {};

// The fraction of a particle left over in one frame has to carry into the next. At rate 7 and 60
// frames per second a frame is worth about 0.117 particles, and 120 frames must still add up to
// 14.
TEST_P(EmitterRate, EmitsRateTimesTimeWhateverTheFrameLength) {
    const RateCase& c = GetParam();
    auto& e = Make();
    e.rateOverTime = c.rate;
    // Longer than any of the runs, so the end of a cycle plays no part.
    e.duration = 100;
    Run(e, c.seconds, c.dt);
    EXPECT_EQ(e.ParticleCount(), c.expected) << "rate " << c.rate << " dt " << c.dt;
}

// The cases range from many frames per particle (rate 3 at 144 frames per second) to many
// particles per frame (rate 1000 at 30). A zero or negative rate emits nothing.
INSTANTIATE_TEST_SUITE_P(Frames, EmitterRate,
                         ::testing::Values(RateCase{10, 1.0f / 60, 1, 10}, RateCase{10, 0.02f, 1, 10},
                                           RateCase{10, 0.5f, 3, 30}, RateCase{7, 1.0f / 60, 2, 14},
                                           RateCase{1000, 1.0f / 30, 1, 1000}, RateCase{0, 0.02f, 1, 0},
                                           RateCase{-5, 0.02f, 1, 0}, RateCase{3, 1.0f / 144, 1, 3}));

struct BurstCase {
    const char* name;
    bool looping;
    float dt;
    std::vector<std::pair<float, size_t>> countAt;  // (seconds since play, particles)
};

class EmitterBursts : public Emitter, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(EmitterBursts, FireOncePerCycleAtTheirTime) {
    const BurstCase& c = GetParam();
    auto& e = Make();
    e.rateOverTime = 0;
    e.duration = 1;
    e.looping = c.looping;
    // A full cycle yields 5 + 3 + 2 = 10 particles. As they live for 100 s, the expected counts
    // are running totals.
    e.bursts = {{0, 5}, {0.5f, 3}, {1.0f, 2}};
    float now = 0;
    for (auto [at, count] : c.countAt) {
        // The small tolerance absorbs the rounding error that builds up in `now`; without it an
        // extra frame could slip in before the check.
        while (now < at - 1e-4f) {
            e.Update(c.dt);
            now += c.dt;
        }
        EXPECT_EQ(e.ParticleCount(), count) << c.name << " at " << at << " s";
    }
}

// When looping, 1.2 s gives 10 from the first cycle and 5 from the start of the second. A single
// 2.5 s frame gives two full cycles and the opening burst of the third, 25; the burst due exactly
// at 2.5 s falls to the next frame. That frame brings the total to five cycles, 50, with the
// opening burst of the sixth still to come.
INSTANTIATE_TEST_SUITE_P(
    Cycles, EmitterBursts,
    ::testing::Values(
        // The burst at the very end of a cycle belongs to that cycle, not to the next one.
        BurstCase{"looping", true, 0.02f, {{0.2f, 5}, {0.6f, 8}, {1.2f, 15}, {1.6f, 18}, {2.1f, 25}}},
        BurstCase{"one shot", false, 0.02f, {{0.2f, 5}, {0.6f, 8}, {1.2f, 10}, {3.0f, 10}}},
        BurstCase{"long frames cross cycles", true, 2.5f, {{2.5f, 25}, {5.0f, 50}}},
        BurstCase{"one shot, one long frame", false, 5.0f, {{5.0f, 10}}}),
    [](const auto& info) {
        std::string s = info.param.name;
        // A test name may hold just letters, digits and underscores. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST_F(Emitter, OneShotStopsPlayingAtTheEndOfItsCycle) {
    auto& e = Make();
    e.looping = false;
    e.duration = 1;
    e.lifetime = 0.5f;
    Run(e, 0.9f, 0.02f);
    EXPECT_TRUE(e.IsPlaying());
    // Now at 1.1 s: emission ended at 1.0 s, but the last particles live until about 1.5 s.
    // IsPlaying reports emission, IsAlive whether anything is left; both are false by 1.7 s.
    Run(e, 0.2f, 0.02f);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(e.IsAlive());
    Run(e, 0.6f, 0.02f);
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(Emitter, StopLetsLivingParticlesFinish) {
    auto& e = Make();
    e.rateOverTime = 100;
    e.lifetime = 0.5f;
    Run(e, 1, 0.02f);
    size_t living = e.ParticleCount();
    // 100 per second times 0.5 s of life gives a steady 50; the margin of 2 allows for births and
    // deaths at the frame edges.
    EXPECT_NEAR(double(living), 50, 2);
    e.Stop();
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(e.IsAlive());
    Run(e, 0.2f, 0.02f);
    EXPECT_GT(e.ParticleCount(), 0u);
    EXPECT_LT(e.ParticleCount(), living);  // no new ones, old ones dying
    // Together 0.52 s since Stop, just past the lifetime of the youngest particle.
    Run(e, 0.32f, 0.02f);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsAlive());

    e.Play();  // plays again from the start of the cycle
    Run(e, 0.1f, 0.02f);
    EXPECT_EQ(e.ParticleCount(), 10u);
    // Clear removes the particles but leaves the emitter playing.
    e.Clear();
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_TRUE(e.IsPlaying());
}

TEST_F(Emitter, MaxParticlesCapsTheCount) {
    auto& e = Make();
    e.rateOverTime = 1000;
    e.maxParticles = 25;
    Run(e, 1, 0.02f);
    // Nothing dies within the second, so the count stops exactly at the cap and the surplus births
    // are dropped.
    EXPECT_EQ(e.ParticleCount(), 25u);
}

TEST_F(Emitter, DeactivationClearsAndActivationPlaysOnAwake) {
    auto& e = Make();
    e.rateOverTime = 10;
    Run(e, 1, 0.1f);
    ASSERT_EQ(e.ParticleCount(), 10u);
    node->SetActive(false);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsPlaying());
    node->SetActive(true);
    EXPECT_TRUE(e.IsPlaying());

    // With this off, activating the node no longer starts emission, as it did just above.
    e.playOnAwake = false;
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_FALSE(e.IsPlaying());
}

TEST_F(Emitter, ParticlesFlyAlongDirectionAndFallWithGravity) {
    auto& e = Make();
    e.rateOverTime = 0;
    e.bursts = {{0, 1}};
    e.spread = 0;
    e.direction = 0;  // to the right
    e.startSpeed = 100;
    e.gravity = {0, -200};
    // A tiny first frame creates the particle, so the run after it is one full second of flight.
    // From (500, 500) it goes 100 to the right and falls ½ · 200 · 1² = 100, ending near (600,
    // 400).
    e.Update(0.001f);  // born
    Run(e, 1, 0.001f);
    ASSERT_EQ(e.ParticleCount(), 1u);
    const auto& p = e.Particles()[0];
    EXPECT_NEAR(p.position.x, 600, 0.5f);
    EXPECT_NEAR(p.position.y, 400, 0.5f);  // ½ g t²
    EXPECT_NEAR(p.velocity.y, -200, 0.5f);
}

TEST_F(Emitter, SpreadKeepsEveryParticleInsideTheCone) {
    auto& e = Make();
    e.rateOverTime = 500;
    e.direction = 270;  // down, as sugar falls
    e.spread = 40;
    Run(e, 1, 0.02f);
    for (const auto& p : e.Particles()) {
        // The spread is the full width of the cone, so 40 allows 20 degrees to either side. atan2
        // reports 270 degrees as -90, and adding 90 leaves the deviation from straight down.
        float angle = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg;  // -90 is down
        EXPECT_LE(std::fabs(angle + 90), 20.01f);
    }
}

TEST_F(Emitter, SameSeedSameParticles) {
    auto run = [&] {
        // Reseeding makes both runs draw the same random numbers in the same order, so the
        // positions have to match exactly.
        Random::Seed(1234);
        NodePtr n = Node::Create("Fx");
        auto* e = n->AddComponent<ParticleEmitter>();
        e->lifetime = {0.5f, 2};
        e->startSpeed = {50, 150};
        e->spread = 90;
        e->rateOverTime = 40;
        Run(*e, 1, 0.02f);
        std::vector<Vec2> out;
        for (auto& p : e->Particles()) out.push_back(p.position);
        return out;
    };
    auto a = run();
    auto b = run();
    // Guards against two empty lists passing as equal.
    ASSERT_GT(a.size(), 20u);  // some of the 40 have already died
    EXPECT_EQ(a, b);
}

TEST_F(Emitter, WorldSpaceParticlesStayBehindAndLocalOnesGoAlong) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        NodePtr n = Node::Create("Shaker");
        n->anchoredPosition = {100, 100};
        auto* e = n->AddComponent<ParticleEmitter>();
        e->simulationSpace = space;
        e->startSpeed = 0;
        e->rateOverTime = 0;
        e->bursts = {{0, 3}};
        e->lifetime = 10;
        e->Update(0.02f);
        // The particles were born at x 100 with no speed. After this jump world-space ones have to
        // stay at 100, while local ones appear at 900.
        n->anchoredPosition = {900, 100};
        e->Update(0.02f);
        RecordingContext ctx;
        e->Draw(ctx);
        ASSERT_EQ(ctx.batches.size(), 1u);
        Vec2 centre{};
        // The mean of all corners is the particles' common centre, as each quad lies evenly around
        // its particle.
        for (auto& v : ctx.batches[0].vertices) centre += v.position * (1.0f / float(ctx.batches[0].vertices.size()));
        float expectedX = space == SimulationSpace::World ? 100.0f : 900.0f;
        EXPECT_NEAR(centre.x, expectedX, 0.01f) << (space == SimulationSpace::World ? "world" : "local");
    }
}

TEST_F(Emitter, AMovingEmitterSpreadsItsStreamAlongThePath) {
    auto& e = Make();
    e.startSpeed = 0;
    e.rateOverTime = 500;  // 10 per 0.02 s frame
    // Lets the emitter take note of its starting place at x 500. The later Clear removes this
    // frame's particles but must not forget that place.
    e.Update(0.02f);
    node->anchoredPosition = {600, 500};
    e.Clear();
    // The 10 births are spread over the 100 units travelled, about 10 apart, with the last at the
    // new position. The span is then about 90.
    e.Update(0.02f);
    ASSERT_EQ(e.ParticleCount(), 10u);
    float lo = 1e9f, hi = -1e9f;
    for (auto& p : e.Particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_GT(hi - lo, 80);  // not one clump at the new place
    EXPECT_NEAR(hi, 600, 0.01f);
}

TEST_F(Emitter, DrawsAllParticlesInOneBatchWithSizeAndFadeOverLife) {
    auto& e = Make();
    e.sprite = "fx/sugar";
    e.rateOverTime = 0;
    e.bursts = {{0, 4}};
    e.startSpeed = 0;
    e.lifetime = 1;
    e.startSize = 10;
    e.sizeOverLife = {1, 3};
    e.fadeIn = 0.2f;
    e.fadeOut = 0.5f;
    e.color = {1, 0.5f, 0, 0.8f};
    auto quad = [&](float groupAlpha) {
        RecordingContext ctx;
        ctx.groupAlpha = groupAlpha;
        e.Draw(ctx);
        EXPECT_EQ(ctx.batches.size(), 1u);
        return ctx.batches.empty() ? RecordingContext::Batch{} : ctx.batches[0];
    };
    e.Update(0.1f);  // t = 0.1: fading in, alpha 0.5
    auto b = quad(1);
    EXPECT_EQ(b.sprite, "fx/sugar");
    // Four particles with 4 corners each make 16 vertices, and two triangles each make 24 indices.
    EXPECT_EQ(b.vertices.size(), 16u);
    EXPECT_EQ(b.indices.size(), 24u);
    EXPECT_NEAR(b.vertices[0].color.a, 0.8f * 0.5f, 1e-4f);
    EXPECT_NEAR(b.vertices[0].color.g, 0.5f, 1e-4f);
    // Corners 0 and 3 share an edge, so their distance is the side of the quad: 10 · (1 + 0.1 · 2)
    // = 12.
    float width = Vec2::Distance(b.vertices[0].position, b.vertices[3].position);
    EXPECT_NEAR(width, 10 * 1.2f, 1e-3f);
    // Fading out covers the last half of life, so alpha is (1 - 0.75) / 0.5 = 0.5. The colour's
    // 0.8 and the group's 0.5 multiply it to 0.2, and the size is 10 · (1 + 0.75 · 2) = 25.
    e.Update(0.65f);  // t = 0.75: fading out, alpha 0.5 again; size ×2.5
    b = quad(0.5f);
    EXPECT_NEAR(b.vertices[0].color.a, 0.8f * 0.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(b.vertices[0].position, b.vertices[3].position), 25, 1e-3f);
    // Every index names a vertex of the batch.
    for (int i : b.indices) EXPECT_LT(size_t(i), b.vertices.size());
    // At t = 1.05 nothing lives, and Draw must then submit no batch at all, not an empty one.
    e.Update(0.3f);  // all dead
    RecordingContext none;
    e.Draw(none);
    EXPECT_TRUE(none.batches.empty());
}

TEST_F(Emitter, DegenerateSettingsNeverHang) {
    auto& e = Make();
    e.duration = 0;
    e.looping = true;
    e.bursts = {{0, 1}};
    e.rateOverTime = 0;
    // Set high so that the particle cap is not what keeps the count below 64; the emitter has to
    // limit the number of cycles it handles per frame.
    e.maxParticles = 100000;
    e.Update(1000);  // a huge frame on a zero-length loop: bounded work
    EXPECT_LE(e.ParticleCount(), 64u);
    e.Clear();
    // With no lifetime, particles must be gone by the end of the frame that emits them.
    e.lifetime = 0;
    e.rateOverTime = 100;
    Run(e, 1, 0.02f);
    EXPECT_EQ(e.ParticleCount(), 0u);
    // Negative and NaN frame times just have to return; no particle state is checked afterwards.
    e.Update(-1);
    e.Update(std::nanf(""));
}

TEST_F(Emitter, TemplateFieldsAndClone) {
    // Has to come first, since it makes the factory available under its type name.
    RegisterEngineComponents();
    auto* factory = ComponentRegistry::Find("ParticleEmitter");
    ASSERT_NE(factory, nullptr);
    // A range can be written as a [min, max] pair or as one number, as `lifetime` and `startSpeed`
    // show.
    auto c = (*factory)(nlohmann::json::parse(R"({
        "type": "ParticleEmitter", "enabled": true,
        "sprite": "fx/cheese", "rateOverTime": 25, "lifetime": [0.5, 1.5], "startSpeed": 80,
        "bursts": [{"time": 0.2, "count": 6}], "gravity": [0, -300], "color": "#ff8800",
        "simulationSpace": "Local", "looping": false, "spread": 10, "sizeOverLife": [1, 0]
    })"));
    auto* e = dynamic_cast<ParticleEmitter*>(c.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sprite, "fx/cheese");
    EXPECT_EQ(e->lifetime.min, 0.5f);
    EXPECT_EQ(e->lifetime.max, 1.5f);
    EXPECT_EQ(e->startSpeed.min, 80);
    ASSERT_EQ(e->bursts.size(), 1u);
    EXPECT_EQ(e->bursts[0].count, 6);
    EXPECT_EQ(e->simulationSpace, SimulationSpace::Local);
    EXPECT_FALSE(e->looping);
    auto copy = e->Clone();
    auto* ce = dynamic_cast<ParticleEmitter*>(copy.get());
    ASSERT_TRUE(ce);
    EXPECT_EQ(ce->gravity, (Vec2{0, -300}));
    EXPECT_EQ(ce->sprite, "fx/cheese");
    EXPECT_EQ(ce->sizeOverLife.max, 0);

    // Each template has one mistake: a wrong type, a one-element range, a colour not in hex, an
    // unknown enum name, a burst without a count and an unknown key. Each must throw and not fall
    // back to a default.
    for (const char* bad : {R"({"rateOverTime": "lots"})", R"({"lifetime": [1]})", R"({"color": "orange"})",
                            R"({"simulationSpace": "Galaxy"})", R"({"bursts": [{"time": 1}]})",
                            R"({"sped": 3})"}) {
        EXPECT_THROW((*factory)(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
