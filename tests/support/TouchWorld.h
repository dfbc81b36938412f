#pragma once
// A canvas of a given screen size with the app's frame loop and one finger, for in-process tests
// of steps and gestures. The finger works in screen pixels (lower-left origin, y up) and moves
// frame by frame as a child's would: it lands, glides in per-frame steps, strokes, lifts.
// Targets are named; a world says where a name is on the screen (Locate).
#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/FrameLoop.h"

namespace testsupport {

class TouchWorld {
public:
    static constexpr float kFrame = FrameLoop::kFrame;

    TouchWorld(int width, int height) {
        canvas.SetScreenSize(width, height);
        engine::Canvas::SetMain(&canvas);
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(false);
        engine::EventSystem::SetRaycastFilter({});
        engine::Time::Reset();
    }
    virtual ~TouchWorld() {
        engine::Input::Reset();
        engine::Canvas::SetMain(nullptr);
    }
    TouchWorld(const TouchWorld&) = delete;
    TouchWorld& operator=(const TouchWorld&) = delete;

    // The screen position of a named target (its centre).
    virtual engine::Vec2 Locate(const std::string& target) const = 0;
    engine::Vec2 ScreenOf(const engine::Node& n) const {
        return canvas.WorldToScreen(n.LocalToWorld().Apply(n.LocalRect().Center()));
    }

    void Frame(float dt = kFrame) { loop.Frame(dt); }
    void Wait(float seconds, float dt = kFrame) { loop.Wait(seconds, dt); }

    void Down(engine::Vec2 where) {
        finger = where;
        engine::Input::FeedDown(0, finger);
        Frame();
    }
    void Down(const std::string& target) { Down(Locate(target)); }
    // Glides to `to` in per-frame steps over `seconds`.
    void MoveTo(engine::Vec2 to, float seconds = 0.3f, float dt = kFrame) {
        int n = std::max(1, int(seconds / dt + 0.5f));
        engine::Vec2 from = finger;
        for (int i = 1; i <= n; ++i) {
            finger = from + (to - from) * (float(i) / float(n));
            engine::Input::FeedMove(0, finger);
            Frame(dt);
        }
    }
    void MoveTo(const std::string& target, float seconds = 0.3f) { MoveTo(Locate(target), seconds); }
    // One frame's move.
    void MoveBy(engine::Vec2 d, float dt = kFrame) { MoveTo(finger + d, dt, dt); }
    // Down by dy in one frame and back up in the next, n times (a shake).
    void Strokes(float dy, int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            MoveBy({0, -dy}, dt);
            MoveBy({0, dy}, dt);
        }
    }
    void Up() {
        engine::Input::FeedUp(0, finger);
        Frame();
    }
    void Tap(const std::string& target) {
        Down(target);
        Up();
    }
    // Press `from`, lift it past the drag threshold, carry it over `to`, and keep holding.
    void Carry(const std::string& from, const std::string& to, float seconds = 0.4f) {
        Down(from);
        MoveBy({0, carryLift});
        MoveTo(to, seconds);
    }

    engine::Canvas canvas;
    FrameLoop loop{canvas};
    engine::Vec2 finger;
    float carryLift = 12;  // how far a carry first lifts the finger, past the drag threshold
};

}  // namespace testsupport
