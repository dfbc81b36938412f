#pragma once
// A particle effect drawn at its node's place in the tree: sugar under a shaker, cheese under
// a grater, sparkles. Emits over time and in bursts; each particle flies with a start speed
// inside a spread around `direction`, falls with `gravity`, turns, grows or shrinks over its
// life and fades in and out. All particles of an emitter go to the renderer in one call.
//
// Stop() ends emission and lets living particles finish; Clear() removes them. Deactivating
// the node clears the particles; activating it plays again when `playOnAwake` is set.
// Random numbers come from the engine-wide generator (engine/platform/Random.h), so a seeded
// run gives the same particles.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a single value is a range too
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

enum class SimulationSpace {
    Local,  // particles move with the node
    World,  // particles stay where they were emitted (a moving shaker leaves its sugar behind)
};

class ParticleEmitter : public Component {
public:
    // Emission
    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // A rectangle (node units, centred on the pivot) that particles start in; zero is a point.
    Vec2 shapeSize{0, 0};

    // Each particle
    FloatRange lifetime{1.0f, 1.0f};           // seconds
    FloatRange startSpeed{100.0f, 100.0f};     // units per second
    float direction = 90.0f;                   // degrees, counter-clockwise from +x; 90 is up
    float spread = 30.0f;                      // full width of the cone in degrees
    Vec2 gravity{0, 0};                        // units/s², in the simulation space
    FloatRange startSize{20.0f, 20.0f};        // units
    FloatRange sizeOverLife{1.0f, 1.0f};       // multiplier at birth → at death
    float fadeIn = 0.0f;                       // part of the life spent fading in (0..1)
    float fadeOut = 0.3f;                      // part of the life spent fading out (0..1)
    FloatRange startRotation{0.0f, 0.0f};      // degrees
    FloatRange rotationSpeed{0.0f, 0.0f};      // degrees per second
    Color color = Color::White();
    std::string sprite;  // resource name; empty draws plain quads
    SimulationSpace simulationSpace = SimulationSpace::World;

    void Play();
    // No new particles; the living ones finish their lives.
    void Stop();
    void Clear();
    // Emitting (played, not stopped, and for a one-shot cycle not yet at its end).
    bool IsPlaying() const { return playing_; }
    // Emitting or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return cycleTime_; }

    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float rotationSpeed = 0;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    void OnActiveChanged(bool activeAndEnabled) override;
    void Update(float deltaTime) override;
    void Draw(RenderContext& context) const override;
    std::unique_ptr<Component> Clone() const override;
    // Template factory for "ParticleEmitter"; throws std::runtime_error on wrong fields.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    void Advance(float dt);
    void EmitDuring(float from, float to, float seconds, float startInFrame, float dt);
    void Spawn(int count, float dt);
    void Emit(const Affine& frame, Vec2 frameShift, float at, float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    double rateCarry_ = 0;
    bool hasLastOrigin_ = false;
    Affine lastFrame_;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<int> indices_;
};

}  // namespace engine
