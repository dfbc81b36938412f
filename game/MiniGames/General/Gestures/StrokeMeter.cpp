/*
 * Sorts finger movements into strokes by their speed along a configured direction. Measure gathers
 * the frame's movements, passes each one to Classify and reports the weak ones to the hook,
 * keeping no state between calls.
 */
#include "MiniGames/General/Gestures/StrokeMeter.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"

namespace MiniGames::General::Gestures {

namespace {

// Float frame times make 20 px in 1/60 s come out a hair under 1,200 px/s; a stroke that
// reaches the threshold to within this fraction counts.
constexpr float kTolerance = 1e-4f;

// Multiplying the speed by the time avoids a division: 1,200 px/s over 1/60 s asks for 20 px, and
// the tolerance accepts 19.998.
bool Reaches(float distance, float speed, float seconds) { return distance >= speed * seconds * (1 - kTolerance); }
// Here the tolerance works the other way: exactly 20 px does not exceed 20, and about 20.002 is
// needed.
bool Exceeds(float distance, float speed, float seconds) { return distance > speed * seconds * (1 + kTolerance); }

}  // namespace

StrokeMeter::StrokeMeter(StrokeConfig config) : config_(std::move(config)) {}

Stroke StrokeMeter::Classify(engine::Vec2 movement, float seconds) const {
    if (seconds <= 0) return Stroke::None;
    // The dot product drops sideways motion: with the default direction, a movement of (5, -20)
    // gives 20 along it.
    float along = movement.x * config_.direction.x + movement.y * config_.direction.y;
    bool counts = config_.beyond ? Exceeds(along, config_.countsAt, seconds) : Reaches(along, config_.countsAt, seconds);
    if (counts) return Stroke::Counts;
    if (Reaches(-along, config_.backAt, seconds)) return Stroke::Back;
    // Without the sign test, a feelsAt of 0 would make a motionless finger Weak.
    if (along > 0 && Reaches(along, config_.feelsAt, seconds)) return Stroke::Weak;
    return Stroke::None;
}

std::vector<Stroke> StrokeMeter::Measure(const engine::PointerEventData& e, float seconds) const {
    if (seconds < 0) seconds = engine::Time::deltaTime;
    std::vector<Stroke> out;
    for (engine::Vec2 movement : FrameMovements(e)) {
        Stroke s = Classify(movement, seconds);
        if (s == Stroke::Weak && config_.weak) {
            float along = movement.x * config_.direction.x + movement.y * config_.direction.y;
            // 10 px in 1/60 s against 1,200 px/s reports 0.5. A zero time never gets here, since
            // Classify answers None for it.
            config_.weak(along / (config_.countsAt * seconds));
        }
        out.push_back(s);
    }
    return out;
}

std::vector<engine::Vec2> FrameMovements(const engine::PointerEventData& e) {
    std::vector<engine::Vec2> out;
    const auto& touches = engine::Input::Touches();
    // The touch list is trusted only if it holds this event's finger at this event's position;
    // otherwise the event's own delta is used.
    bool current = false;
    for (const engine::Touch& t : touches)
        if (t.fingerId == e.pointerId && t.position == e.position) current = true;
    if (!current) {
        out.push_back(e.delta);
        return out;
    }
    for (const engine::Touch& t : touches)
        if (t.phase == engine::TouchPhase::Moved) out.push_back(t.deltaPosition);
    return out;
}

}  // namespace MiniGames::General::Gestures
