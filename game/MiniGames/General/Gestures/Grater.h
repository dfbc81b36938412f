#pragma once
// A grater drawn along by upward strokes: cheese over the pizza, chocolate over the ice cream.
// Its handle is a scrollbar's; while the finger is on it the shavings fall, so the child sees
// something happen from the first touch. Each stroke that counts moves the handle `step` further
// along x (`moved` hears how far it has come); at `travel` the shavings stop, the handle takes no
// more fingers, the grater picture (`tool`, with its idle sway stopped) slides up out of the
// screen and `done` runs once.
//
//   Grater cheese({.handle = v.ScrollbarCheese(), .tool = v.Easter(), .shavings = v.CheeseParticle(),
//                  .strokes = {.countsAt = 600, .direction = {0, 1}}, .done = [this] { CheeseDone(); }});
//   _disposable += cheese.Wire();
#include <functional>

#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Node;
class ParticleEmitter;
class Scrollbar;
}  // namespace engine

namespace MiniGames::General::Gestures {

struct GraterConfig {
    engine::Scrollbar* handle = nullptr;
    engine::Node* tool = nullptr;
    engine::ParticleEmitter* shavings = nullptr;
    StrokeConfig strokes;
    float step = 2;         // canvas units a counted stroke moves the handle
    float travel = 400;     // where the grating is over
    float exitY = 1600;     // where the tool slides to
    float exitSeconds = 0.5f;
    std::function<void(float x)> moved;
    std::function<void()> done;
};

class Grater {
public:
    explicit Grater(GraterConfig config);

    // Begin drag, drag and end drag of the handle. The grater stays where it was made.
    [[nodiscard]] engine::Subscription Wire();
    // One drag event of the handle.
    void Grate(const engine::PointerEventData& e);
    bool Leaving() const { return leaving_; }

private:
    void Leave();

    GraterConfig config_;
    StrokeMeter strokes_;
    bool leaving_ = false;
};

}  // namespace MiniGames::General::Gestures
