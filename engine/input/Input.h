#pragma once
// Raw finger input and the per-frame touch list. The app feeds SDL's mouse and finger
// events here; the automation driver feeds the same calls, so scripts take the real path.
// Positions are screen pixels, lower-left origin, y up.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
};

class Input {
public:
    // Raw events, queued until the next ProcessFrame.
    static void FeedDown(int fingerId, Vec2 screenPosition);
    static void FeedMove(int fingerId, Vec2 screenPosition);
    static void FeedUp(int fingerId, Vec2 screenPosition);

    // Called by the frame loop first thing each frame: builds this frame's touch list and
    // dispatches pointer events to the elements of the canvas.
    static void ProcessFrame(Canvas& canvas);

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return int(Touches().size()); }
    // Only the first finger reaches the UI and the touch list when false.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    // The primary pointer (first finger), as a mouse would report it.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();

    // Forgets every finger and queued event (scene tests, start-up).
    static void Reset();
};

}  // namespace engine
