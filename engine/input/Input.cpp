#include "engine/input/Input.h"

#include <algorithm>
#include <functional>

#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

enum class RawKind { Down, Move, Up };

struct RawEvent {
    RawKind kind;
    int fingerId;
    Vec2 position;
};

struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 frameStart;   // position at the start of this frame
    bool began = false;     // came down this frame
    bool moved = false;     // moved this frame
    bool ended = false;     // lifted this frame
    bool endPending = false;  // lifted in the frame it came down: reported as ended next frame
    bool ignored = false;   // a second finger while multi-touch is off
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<Finger> fingers;  // in the order they came down
    std::vector<Touch> touches;
    bool multiTouch = true;
    Vec2 pointerPosition;
    bool pointerPressed = false;
    bool pointerReleased = false;
};

State& S() {
    static State s;
    return s;
}

Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

bool AnotherAcceptedFingerHeld(int id) {
    for (auto& f : S().fingers)
        if (f.id != id && !f.ended && !f.ignored) return true;
    return false;
}

// Several moves of one finger in a row collapse into the last one: one move per frame is
// what handlers expect, and SDL may deliver dozens.
std::vector<RawEvent> Coalesce(const std::vector<RawEvent>& in) {
    std::vector<RawEvent> out;
    for (const RawEvent& e : in) {
        if (e.kind == RawKind::Move) {
            auto prev = std::find_if(out.rbegin(), out.rend(), [&](const RawEvent& o) { return o.fingerId == e.fingerId; });
            if (prev != out.rend() && prev->kind == RawKind::Move) {
                // Merge only when no event of this finger came in between.
                prev->position = e.position;
                continue;
            }
        }
        out.push_back(e);
    }
    return out;
}

const Finger* Primary() {
    for (auto& f : S().fingers)
        if (!f.ignored) return &f;
    return nullptr;
}

}  // namespace

void Input::FeedDown(int fingerId, Vec2 p) { S().queue.push_back({RawKind::Down, fingerId, p}); }
void Input::FeedMove(int fingerId, Vec2 p) { S().queue.push_back({RawKind::Move, fingerId, p}); }
void Input::FeedUp(int fingerId, Vec2 p) { S().queue.push_back({RawKind::Up, fingerId, p}); }

void Input::ProcessFrame(Canvas& canvas) {
    auto& s = S();
    // Fingers that lifted last frame are gone now.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.ended; }),
                    s.fingers.end());
    for (auto& f : s.fingers) {
        f.frameStart = f.position;
        f.began = f.moved = false;
        if (f.endPending) {
            f.endPending = false;
            f.ended = true;
        }
    }

    // Finger state and the touch list are settled first and the pointer events sent after,
    // so that a drag handler reading Touches() sees the frame its event belongs to.
    std::vector<std::function<void()>> dispatch;
    std::vector<RawEvent> events = Coalesce(s.queue);
    s.queue.clear();
    for (const RawEvent& e : events) {
        Finger* f = FindFinger(e.fingerId);
        if (f && f->endPending) f = nullptr;
        switch (e.kind) {
            case RawKind::Down: {
                if (f) {  // a second down without an up: treat it as a move
                    f->position = e.position;
                    f->moved = true;
                    if (!f->ignored) dispatch.push_back([&canvas, id = f->id, p = e.position] { EventSystem::PointerMove(canvas, id, p); });
                    break;
                }
                Finger n;
                n.id = e.fingerId;
                n.position = n.frameStart = e.position;
                n.began = true;
                n.ignored = !s.multiTouch && AnotherAcceptedFingerHeld(e.fingerId);
                s.fingers.push_back(n);
                if (!n.ignored) dispatch.push_back([&canvas, id = n.id, p = n.position] { EventSystem::PointerDown(canvas, id, p); });
                break;
            }
            case RawKind::Move:
                if (!f || f->position == e.position) break;
                f->position = e.position;
                f->moved = true;
                if (!f->ignored) dispatch.push_back([&canvas, id = f->id, p = e.position] { EventSystem::PointerMove(canvas, id, p); });
                break;
            case RawKind::Up:
                if (!f) break;
                f->position = e.position;
                if (f->began) f->endPending = true;
                else f->ended = true;
                if (!f->ignored) dispatch.push_back([&canvas, id = f->id, p = e.position] { EventSystem::PointerUp(canvas, id, p); });
                break;
        }
    }
    for (auto& f : s.fingers)
        if (!f.ignored && !f.ended && !f.endPending && !f.moved && !f.began)
            dispatch.push_back([&canvas, id = f.id] { EventSystem::PointerStay(canvas, id); });

    s.touches.clear();
    for (auto& f : s.fingers) {
        if (f.ignored) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? Vec2{} : f.position - f.frameStart;
        if (f.began) t.phase = TouchPhase::Began;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.moved && !(t.deltaPosition == Vec2{})) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
    }

    const Finger* primary = Primary();
    s.pointerPressed = primary && primary->began;
    s.pointerReleased = primary && primary->ended;
    if (primary) s.pointerPosition = primary->position;

    for (auto& send : dispatch) send();
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }

Vec2 Input::PointerPosition() { return S().pointerPosition; }

bool Input::PointerHeld() {
    const Finger* p = Primary();
    return p && !p->ended;
}

bool Input::PointerPressedThisFrame() { return S().pointerPressed; }
bool Input::PointerReleasedThisFrame() { return S().pointerReleased; }

void Input::Reset() {
    auto& s = S();
    s.queue.clear();
    s.fingers.clear();
    s.touches.clear();
    s.pointerPosition = {};
    s.pointerPressed = s.pointerReleased = false;
    EventSystem::Reset();
}

}  // namespace engine
