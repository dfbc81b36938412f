/*
 * Simulates a particle effect and turns it into triangles. Update first moves and expires the
 * living particles, then walks the frame through the emission cycle piece by piece; EmitDuring
 * turns a piece into burst and steady births, and Emit places a newborn at its own moment within
 * the frame. The node's transform kept from the previous frame lets births spread along the path
 * of a moving emitter. Draw builds one batch of quads from the particles, while FromJson and Clone
 * handle settings and leave the running state alone.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A cycle shorter than this would make a looping emitter spin through endless cycles.
constexpr float kMinDuration = 0.01f;
// Cycles handled in one update at most (a long frame must not stall the game).
constexpr int kMaxCyclesPerUpdate = 64;

// Equal ends return without drawing a random number, so a fixed setting does not shift the random
// sequence of a seeded run.
float Pick(const FloatRange& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

float Alpha(float t, float fadeIn, float fadeOut) {
    float a = 1;
    if (fadeIn > 0 && t < fadeIn) a = std::min(a, t / fadeIn);
    if (fadeOut > 0 && t > 1 - fadeOut) a = std::min(a, (1 - t) / fadeOut);
    return Clamp01(a);
}

}  // namespace

// Starts a fresh cycle with no leftover fraction of a particle; calling it while already playing
// changes nothing. Living particles are kept.
void ParticleEmitter::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    hasLastOrigin_ = false;
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) {
        if (playOnAwake) {
            // Without this reset Play() would return early and the cycle would not start over.
            playing_ = false;
            Play();
        }
    } else {
        Stop();
        Clear();
    }
}

void ParticleEmitter::Update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Must come before emission: Emit already gives newborns their share of this frame, and
    // advancing them here as well would count it twice.
    Advance(dt);
    if (!playing_) {
        // Forgetting the old place keeps a later Play() from smearing its first particles across
        // the distance moved while idle.
        hasLastOrigin_ = false;
        return;
    }
    float cycle = std::max(duration, kMinDuration);
    float remaining = dt;
    for (int cycles = 0; remaining > 0 && playing_ && cycles < kMaxCyclesPerUpdate;) {
        // A piece never crosses the end of a cycle. With a cycle of 1 s, cycleTime_ 0.9 and dt
        // 0.3, the loop emits for 0.9 to 1.0, wraps, then emits for 0 to 0.2 with a start 0.1 s
        // into the frame. Time still left when the cycle cap is reached is dropped.
        float chunk = std::min(remaining, cycle - cycleTime_);
        // The small tolerance keeps rounding from leaving a sliver of a cycle behind as a piece of
        // its own.
        bool endsCycle = cycleTime_ + chunk >= cycle - 1e-6f;
        EmitDuring(cycleTime_, endsCycle ? cycle : cycleTime_ + chunk, chunk, dt - remaining, dt);
        cycleTime_ += chunk;
        remaining -= chunk;
        if (endsCycle) {
            ++cycles;
            if (looping) {
                cycleTime_ = 0;
            } else {
                cycleTime_ = cycle;
                playing_ = false;
            }
        }
    }
    // Saved only after the loop, so that all pieces of this frame measure the movement from the
    // same earlier transform.
    lastFrame_ = GetNode().LocalToWorld();
    hasLastOrigin_ = true;
}

void ParticleEmitter::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleEmitter::EmitDuring(float from, float to, float seconds, float startInFrame, float dt) {
    // Bursts at [from, to); the last piece of a cycle includes its end.
    bool atEnd = to >= std::max(duration, kMinDuration) - 1e-6f;
    Affine frame = GetNode().LocalToWorld();
    // Only the translation is compared; turning or scaling during the frame is not spread over the
    // births. The first frame after Play() has no earlier place and so no shift.
    Vec2 shift = hasLastOrigin_ ? Vec2{frame.tx - lastFrame_.tx, frame.ty - lastFrame_.ty} : Vec2{};
    for (const ParticleBurst& b : bursts) {
        if (b.time < from || (b.time >= to && !atEnd)) continue;
        // The clamp keeps the birth inside this piece even when the burst time lies beyond its
        // end.
        float at = startInFrame + std::min(b.time - from, seconds);
        for (int i = 0; i < b.count; ++i) Emit(frame, shift, at, dt);
    }
    double rate = std::isfinite(rateOverTime) ? std::max(rateOverTime, 0.0f) : 0.0;
    rateCarry_ += rate * double(seconds);  // the frame's own length: no drift from the cycle clock
    // Whole particles are taken and the fraction is carried on. At 10 per second and 60 frames per
    // second each frame adds about 0.167, so one particle appears every sixth frame; the 1e-6
    // stops a sum just under 1 from slipping to the next frame.
    int steady = int(std::floor(rateCarry_ + 1e-6));
    rateCarry_ = std::max(rateCarry_ - steady, 0.0);
    // Births are spaced evenly and the last falls on the end of the piece: two particles in 0.1 s
    // are born at 0.05 and 0.1.
    for (int i = 0; i < steady; ++i) Emit(frame, shift, startInFrame + seconds * float(i + 1) / float(steady), dt);
}

// `at` is when, within this frame of `dt` seconds, the particle is born: it has flown for the
// rest of the frame already, and in world space it starts where the emitter was at that moment,
// so a fast shaker leaves a trail instead of clumps.
void ParticleEmitter::Emit(const Affine& frame, Vec2 frameShift, float at, float dt) {
    // At the limit new births are dropped; older particles are not replaced.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    p.lifetime = Pick(lifetime);
    // Draw divides by the lifetime, so zero, negative and NaN values must not get into the list.
    if (!(p.lifetime > 0)) return;
    float angle = (direction + (spread != 0 ? Random::Range(-spread * 0.5f, spread * 0.5f) : 0.0f)) * kDegToRad;
    float speed = Pick(startSpeed);
    Vec2 dir{std::cos(angle), std::sin(angle)};
    Vec2 start{shapeSize.x != 0 ? Random::Range(-shapeSize.x * 0.5f, shapeSize.x * 0.5f) : 0.0f,
               shapeSize.y != 0 ? Random::Range(-shapeSize.y * 0.5f, shapeSize.y * 0.5f) : 0.0f};
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.rotationSpeed = Pick(rotationSpeed);
    float fraction = dt > 0 ? Clamp01(at / dt) : 1.0f;
    if (simulationSpace == SimulationSpace::World) {
        // `frame` is the place at the end of the frame, so the start is moved back by the part not
        // yet travelled. With a shift of 30 units and a birth a quarter into the frame, that is
        // 22.5 units.
        p.position = frame.Apply(start) - frameShift * (1 - fraction);
        // Normalizing removes the node's scale from the direction, so startSpeed stays in world
        // units per second.
        p.velocity = frame.ApplyVector(dir).Normalized() * speed;
        // A particle has a single size, so the lengths of the two axes are averaged: scales of 2
        // and 1 give 1.5.
        float scale = (std::hypot(frame.a, frame.b) + std::hypot(frame.c, frame.d)) * 0.5f;
        p.size *= scale;
        p.rotation += std::atan2(frame.b, frame.a) * kRadToDeg;
    } else {
        p.position = start;
        p.velocity = dir * speed;
    }
    float age = std::max(dt - at, 0.0f);
    // A particle that would have died before the frame ended is not stored.
    if (age >= p.lifetime) return;
    if (age > 0) {
        p.age = age;
        // Catches up in one step with the constant acceleration formula, so the velocity here must
        // still be the starting one; gravity is added to it afterwards.
        p.position += p.velocity * age + gravity * (0.5f * age * age);
        p.velocity += gravity * age;
        p.rotation += p.rotationSpeed * age;
    }
    particles_.push_back(p);
}

void ParticleEmitter::Draw(RenderContext& context) const {
    if (particles_.empty()) return;
    // World particles were placed in world units by Emit, so applying the node's transform again
    // would move them twice.
    Affine toWorld = simulationSpace == SimulationSpace::Local ? GetNode().LocalToWorld() : Affine{};
    // The buffers are members so that their memory is reused from draw to draw; clearing keeps the
    // capacity.
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(particles_.size() * 4);
    indices_.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float t = Clamp01(p.age / p.lifetime);
        float half = 0.5f * p.size * Lerp(sizeOverLife.min, sizeOverLife.max, t);
        Color c = color;
        c.a *= Alpha(t, fadeIn, fadeOut) * context.groupAlpha;
        if (c.a <= 0 || half <= 0) continue;
        float rad = p.rotation * kDegToRad;
        Vec2 ax{std::cos(rad) * half, std::sin(rad) * half};  // half of the quad's x edge
        // The x edge turned by 90 degrees at equal length, which makes the quad a square.
        Vec2 ay{-ax.y, ax.x};
        // Taken before the four corners are added, since the six indices count from the first of
        // them. Skipped particles add no corners, so the particle's own index would not do.
        int base = int(vertices_.size());
        vertices_.push_back({toWorld.Apply(p.position - ax - ay), c, {0, 1}});
        vertices_.push_back({toWorld.Apply(p.position - ax + ay), c, {0, 0}});
        vertices_.push_back({toWorld.Apply(p.position + ax + ay), c, {1, 0}});
        vertices_.push_back({toWorld.Apply(p.position + ax - ay), c, {1, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (!vertices_.empty()) context.DrawTriangles(sprite, vertices_, indices_);
}

// Copies settings only: the clone has no particles and is not playing. A new setting must be added
// here too, or clones fall back to its default.
std::unique_ptr<Component> ParticleEmitter::Clone() const {
    auto e = std::make_unique<ParticleEmitter>();
    e->duration = duration;
    e->looping = looping;
    e->playOnAwake = playOnAwake;
    e->rateOverTime = rateOverTime;
    e->bursts = bursts;
    e->maxParticles = maxParticles;
    e->shapeSize = shapeSize;
    e->lifetime = lifetime;
    e->startSpeed = startSpeed;
    e->direction = direction;
    e->spread = spread;
    e->gravity = gravity;
    e->startSize = startSize;
    e->sizeOverLife = sizeOverLife;
    e->fadeIn = fadeIn;
    e->fadeOut = fadeOut;
    e->startRotation = startRotation;
    e->rotationSpeed = rotationSpeed;
    e->color = color;
    e->sprite = sprite;
    e->simulationSpace = simulationSpace;
    return e;
}

namespace {

// Being noreturn lets Range and Pair end in this call without a return value.
[[noreturn]] void Bad(const std::string& field, const char* what) {
    throw std::runtime_error("ParticleEmitter." + field + " " + what);
}

float Number(const nlohmann::json& j, const std::string& field) {
    if (!j.is_number()) Bad(field, "must be a number");
    return j.get<float>();
}

// A number, or [min, max].
FloatRange Range(const nlohmann::json& j, const std::string& field) {
    // A single number fills both ends, which Pick later returns unchanged.
    if (j.is_number()) return FloatRange(j.get<float>());
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {j[0].get<float>(), j[1].get<float>()};
    Bad(field, "must be a number or [min, max]");
}

Vec2 Pair(const nlohmann::json& j, const std::string& field) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {j[0].get<float>(), j[1].get<float>()};
    Bad(field, "must be [x, y]");
}

bool Flag(const nlohmann::json& j, const std::string& field) {
    if (!j.is_boolean()) Bad(field, "must be true or false");
    return j.get<bool>();
}

}  // namespace

// Fields left out keep their defaults, and an unknown key throws, so a misspelt name is reported
// instead of ignored.
std::unique_ptr<Component> ParticleEmitter::FromJson(const nlohmann::json& j) {
    auto e = std::make_unique<ParticleEmitter>();
    if (!j.is_object()) throw std::runtime_error("ParticleEmitter fields must be an object");
    for (auto& [key, v] : j.items()) {
        if (key == "type" || key == "enabled") continue;  // read by the template loader
        else if (key == "duration") e->duration = Number(v, key);
        else if (key == "looping") e->looping = Flag(v, key);
        else if (key == "playOnAwake") e->playOnAwake = Flag(v, key);
        else if (key == "rateOverTime") e->rateOverTime = Number(v, key);
        else if (key == "maxParticles") e->maxParticles = int(Number(v, key));
        else if (key == "shapeSize") e->shapeSize = Pair(v, key);
        else if (key == "lifetime") e->lifetime = Range(v, key);
        else if (key == "startSpeed") e->startSpeed = Range(v, key);
        else if (key == "direction") e->direction = Number(v, key);
        else if (key == "spread") e->spread = Number(v, key);
        else if (key == "gravity") e->gravity = Pair(v, key);
        else if (key == "startSize") e->startSize = Range(v, key);
        else if (key == "sizeOverLife") e->sizeOverLife = Range(v, key);
        else if (key == "fadeIn") e->fadeIn = Number(v, key);
        else if (key == "fadeOut") e->fadeOut = Number(v, key);
        else if (key == "startRotation") e->startRotation = Range(v, key);
        else if (key == "rotationSpeed") e->rotationSpeed = Range(v, key);
        else if (key == "sprite") {
            if (!v.is_string()) Bad(key, "must be a text");
            e->sprite = v.get<std::string>();
        } else if (key == "color") {
            if (!v.is_string() || !Color::FromHex(v.get<std::string>().c_str(), e->color))
                Bad(key, "must be \"#rrggbb\" or \"#rrggbbaa\"");
        } else if (key == "simulationSpace") {
            std::string s = v.is_string() ? v.get<std::string>() : "";
            if (s == "World") e->simulationSpace = SimulationSpace::World;
            else if (s == "Local") e->simulationSpace = SimulationSpace::Local;
            else Bad(key, "must be \"World\" or \"Local\"");
        } else if (key == "bursts") {
            if (!v.is_array()) Bad(key, "must be an array of {time, count}");
            for (auto& b : v) {
                if (!b.is_object() || !b.contains("time") || !b.contains("count")) Bad(key, "entries need time and count");
                // A fractional count loses its fraction: 2.7 becomes 2.
                e->bursts.push_back({Number(b["time"], "bursts.time"), int(Number(b["count"], "bursts.count"))});
            }
        } else {
            throw std::runtime_error("ParticleEmitter has no field \"" + key + "\"");
        }
    }
    return e;
}

}  // namespace engine
