#pragma once
// Routes each finger to the UI elements under it, the way touch UI toolkits do: the
// topmost Graphic that catches the pointer is hit, and each event goes to the nearest
// node (the hit or an ancestor) with a handler for that kind.
//
// Per finger: touch → Enter, Down; moves → Exit/Enter as it crosses elements, and once it
// is 10 px or more from where it came down → BeginDrag, then Drag on every move;
// release → Up, Click, EndDrag, Exit.
//
// Click rule: the click goes to the nearest click handler of the pressed element when the
// finger is released over that same handler. A drag cancels the click (and sends Up to
// the pressed element when the drag starts) unless the node that took the press also
// handles the drag, so a button inside a draggable strip does not fire after a swipe.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Node;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels

    // Topmost node whose Graphic catches the pointer at a screen point, or null.
    static Node* Raycast(const Canvas& canvas, Vec2 screenPosition);

    // A filter returning false makes the raycast ignore that hit and look further below
    // (the window framework hides windows that are not on top this way). Empty = none.
    using RaycastFilter = std::function<bool(const Node& hit)>;
    static void SetRaycastFilter(RaycastFilter filter);

    // Finger events, called by Input::ProcessFrame in arrival order.
    static void PointerDown(Canvas& canvas, int pointerId, Vec2 screenPosition);
    static void PointerMove(Canvas& canvas, int pointerId, Vec2 screenPosition);
    static void PointerUp(Canvas& canvas, int pointerId, Vec2 screenPosition);
    // A held finger that did not move this frame: elements may have moved under it.
    static void PointerStay(Canvas& canvas, int pointerId);

    // Whether any finger is over an element that catches the pointer.
    static bool IsPointerOverElement(int pointerId);

    // Forgets every finger without sending events.
    static void Reset();
};

}  // namespace engine
