#pragma once
// The rule behind shaking, cutting and grating: a finger's movement in one frame is a stroke
// when it is fast enough along a direction (downward by default). The rule is a speed, not a
// distance per frame, so a 120 Hz screen asks for the same finger as a 60 Hz one: 1,200 px/s is
// 20 px a frame at 60 fps, 600 px/s is 10.
//
//   StrokeMeter meter({.countsAt = 1200, .weak = [this](float f) { Wobble(f); }});
//   for (Stroke s : meter.Measure(e)) if (s == Stroke::Counts) AddProgress();
//
// A stroke in the direction but too slow to count (at least `feelsAt`) is Weak: the child is
// doing the right thing and should do it harder, and `weak` hears about it with how close it
// came (its speed as a fraction of `countsAt`). A stroke the other way at `backAt` or more is
// Back (a shaker's upward stroke, which lets the next downward one sound again).
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct PointerEventData;
}

namespace MiniGames::General::Gestures {

enum class Stroke { None, Counts, Weak, Back };

struct StrokeConfig {
    float countsAt = 1200;           // px/s along `direction`
    float backAt = 1200;             // px/s against it
    float feelsAt = 300;             // px/s along it for a Weak stroke
    engine::Vec2 direction{0, -1};   // unit vector in screen pixels, y up: downward
    bool beyond = false;             // a Counts stroke must exceed countsAt, not merely reach it
    std::function<void(float fraction)> weak;  // each Weak stroke measured
};

class StrokeMeter {
public:
    explicit StrokeMeter(StrokeConfig config = {});

    // One finger's movement (screen pixels) over `seconds`.
    Stroke Classify(engine::Vec2 movement, float seconds) const;

    // Every finger that moved during this frame (multi-touch counts each), for a drag event of
    // this frame; `seconds` is the frame's time (engine::Time::deltaTime when negative). Reports
    // each Weak stroke to the `weak` hook.
    std::vector<Stroke> Measure(const engine::PointerEventData& e, float seconds = -1) const;

    const StrokeConfig& Config() const { return config_; }

private:
    StrokeConfig config_;
};

// This frame's movement of every finger that moved, in screen pixels. Pointer events are
// dispatched before the touch list is rebuilt, so during a drag the list may still hold the
// previous frame; then the dragging finger's own movement stands in (with multi-touch off it
// is the only finger there is).
std::vector<engine::Vec2> FrameMovements(const engine::PointerEventData& e);

}  // namespace MiniGames::General::Gestures
