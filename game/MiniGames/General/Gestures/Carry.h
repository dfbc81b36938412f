#pragma once
// Carrying one element with the finger: pick it up, let it follow the finger, send it home.
// Configured from a small struct that points at the calling view's fields:
//
//   Carry sugar({.element = view.Sugar(), .home = &view.startPos, .scaleFactor = &view.scaleFactor});
//   _disposable += sugar.Wire();                       // begin drag, drag, end drag
//
// or, where a step does more on each event, call PickUp / Follow / GoHome from its own handlers.
//
// - PickUp: the element stops catching the pointer (unless `keepsPointer`), stops its idle sway,
//   comes to the front of its siblings and stores its world position in *home.
// - Follow: the element moves by the finger's movement divided by the canvas scale factor, so it
//   stays under the finger whatever the screen size.
// - GoHome: a linear move back to *home; on arrival the element catches the pointer again and
//   sways, unless `staysInert` says it is done with; then `arrived` (of the config, then of the
//   call) runs.
// - SetTouchable: the catch-the-pointer switch; the idle sway follows it.
//
// The idle sway is the element's Animator default clip (an element without one has none). Several
// carries may share one home (the mixing steps keep a single `startPos` for all their elements).
#include <functional>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Graphic;
class Node;
struct PointerEventData;
}  // namespace engine

namespace MiniGames::General::Gestures {

struct CarryConfig {
    engine::Graphic* element = nullptr;  // an Image or a SkeletonGraphic: what the finger carries
    engine::Vec2* home = nullptr;        // world position stored at pick-up; null: the carry keeps its own
    const float* scaleFactor = nullptr;  // canvas scale factor; null: the main canvas's, read at each move
    bool keepsPointer = false;           // a held element that still catches the pointer
    float returnSeconds = 0.5f;
    // Asked on arrival home: true leaves the element inert (no pointer, no sway).
    std::function<bool()> staysInert;
    std::function<void()> pickedUp;  // after every pick-up
    std::function<void()> arrived;   // after every arrival home, once the pointer switch is set
};

// Extra steps for Wire(); every member is optional.
struct CarryHooks {
    std::function<bool()> follows;   // false: this drag event leaves the element where it is
    std::function<void(const engine::PointerEventData&)> moved;  // after each drag event (followed or not)
    std::function<bool()> goesHome;  // false: the release leaves the element where it is
    std::function<void()> released;  // after the end of a drag
};

class Carry {
public:
    explicit Carry(CarryConfig config);
    // Wire() and the returns refer to this object: it stays where it was made.
    Carry(const Carry&) = delete;
    Carry& operator=(const Carry&) = delete;

    void PickUp();
    void Follow(const engine::PointerEventData& e);
    void GoHome(std::function<void()> arrived = {});
    void SetTouchable(bool touchable);

    // Begin drag → PickUp, drag → Follow, end drag → GoHome, with the hooks around them.
    [[nodiscard]] engine::Subscription Wire(CarryHooks hooks = {});

    engine::Graphic& Element() const { return *config_.element; }
    engine::Node& Node() const;
    engine::Vec2 Home() const { return *home_; }

private:
    CarryConfig config_;
    engine::Vec2 ownHome_;
    engine::Vec2* home_;
};

}  // namespace MiniGames::General::Gestures
