#pragma once
// The hint of a mixing step: the shared hint panel, playing the current stage's clip (its
// game's trigger for the stage, after "IsIdle" where the row says so; a stage without a trigger
// shows the empty panel). The button click, "hint.click" and, where the row says so, a button
// that takes no clicks while the panel is open are the panel's; a step may also switch the
// button off itself (SetUsable) while something is held.
#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Animator;
class Button;
class Node;
}  // namespace engine

namespace MiniGames::General::Mixing {

class MixingFrame;

struct MixingHintConfig {
    engine::Button* open = nullptr;
    engine::Button* close = nullptr;
    engine::Node* panel = nullptr;
    engine::Animator* animator = nullptr;
    const int* stage = nullptr;  // the view's stage counter
};

class MixingHint {
public:
    MixingHint(MixingHintConfig config, const MixingFrame& frame);

    [[nodiscard]] engine::Subscription Wire();
    void SetUsable(bool usable);
    // The carry with the hint button off from its pick-up until it is home again.
    Gestures::CarryConfig OffWhileHeld(Gestures::CarryConfig carry);

private:
    HintPanel panel_;
};

}  // namespace MiniGames::General::Mixing
