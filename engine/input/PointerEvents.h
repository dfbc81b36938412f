#pragma once
// Pointer events delivered to UI elements, as a touch UI toolkit does. The event system
// sends them to the topmost Graphic that catches the pointer; a handler on that node or
// the nearest ancestor that handles the kind of event receives it.
#include "engine/core/Math.h"

namespace engine {

class Node;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, lower-left origin, y up
    Vec2 delta;          // screen pixels moved since the previous event of this finger
    Vec2 pressPosition;  // where the finger came down
    Node* pressTarget = nullptr;    // node that received down (may be null)
    Node* currentTarget = nullptr;  // node under the finger now (may be null)
    bool dragging = false;
    float pressTime = 0;  // seconds since start when the finger came down
    int clickCount = 0;
    // position and delta in world (canvas) units, for moving things with the finger
    Vec2 worldPosition;
    Vec2 worldDelta;
};

// Implemented by components that want pointer events. Default bodies do nothing; Handles()
// says which kinds the component takes, so that an event bubbles past components that
// do not handle it.
class IPointerHandler {
public:
    enum Kind : unsigned {
        Down = 1, Up = 2, Enter = 4, Exit = 8, Click = 16, BeginDrag = 32, Drag = 64, EndDrag = 128,
        All = 255
    };
    virtual ~IPointerHandler() = default;
    virtual unsigned HandledKinds() const = 0;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
