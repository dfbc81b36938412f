#pragma once
// Stirring the bowl with a spoon held inside a circle: the bowl's stirring entry advances only
// while the finger moves the spoon, and the stirring sound is heard only then.
//
//   Stirring stir({.spoon = v.SpoonSkeleton(), .circle = v.CircleBG(), .bowl = v.BowlAnim(),
//                  .sounds = _soundService.get(), .stirEntry = 17, .stopped = &v.isDragSpoon,
//                  .input = &v.inputVector, .rest = &v.startPosSpoon, .finished = [this] { FinishStep(); }});
//   _disposable += stir.Wire();            // the spoon's drags, from the start
//   _disposable += stir.ListenToBowl();    // the bowl's events, once the bowl's "start" may come
//
// The bowl's named events: "start" plays GameSounds::MixSpoon and pauses it, stops the bowl,
// plays `stirEntry` once (its completion runs `finished`; a negative entry leaves the bowl's
// animation as it is) and shows the spoon; "resetPos" switches the input off and glides the
// spoon back to *rest, after which the bowl runs on its own; "finish" lets the sound go on,
// hides the spoon and lets the bowl run. Each drag resumes the sound and the bowl and places the
// spoon where the finger is, inside the circle (on its rim when the finger is outside); the end
// of a drag pauses both. The circle's local origin for the formula is its lower-left corner.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
class SkeletonGraphic;
struct PointerEventData;
}  // namespace engine
namespace Tools::Sounds {
class ISoundService;
}

namespace MiniGames::General::Gestures {

struct StirringConfig {
    engine::Image* spoon = nullptr;
    engine::Node* circle = nullptr;
    engine::SkeletonGraphic* bowl = nullptr;
    Tools::Sounds::ISoundService* sounds = nullptr;
    int stirEntry = -1;
    // The view's fields (any may be null).
    bool* stopped = nullptr;        // input switched off after "resetPos"
    engine::Vec2* input = nullptr;  // the last stirring vector, length at most 1
    engine::Vec2* rest = nullptr;   // where the spoon glides back to; null: where it was at Wire()
    std::function<void()> stirred;  // after each drag that placed the spoon
    std::function<void()> finished; // `stirEntry` completed
};

class Stirring {
public:
    explicit Stirring(StirringConfig config);
    Stirring(const Stirring&) = delete;
    Stirring& operator=(const Stirring&) = delete;

    [[nodiscard]] engine::Subscription Wire();
    [[nodiscard]] engine::Subscription ListenToBowl();

    void OnBowlEvent(const std::string& name);

private:
    void Drag(const engine::PointerEventData& e);
    void EndDrag();
    bool Stopped() const { return config_.stopped ? *config_.stopped : stopped_; }

    StirringConfig config_;
    bool stopped_ = false;
    engine::Vec2 rest_;
};

}  // namespace MiniGames::General::Gestures
