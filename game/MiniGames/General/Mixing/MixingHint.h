#pragma once
// The hint of a mixing step: the button opens the panel and plays the current stage's clip
// (its game's trigger for the stage, after "IsIdle" where the row says so; a stage without a
// trigger shows the empty panel), the close button hides it. Both play the button click and the
// opening sends "hint.click". Where the row says so, the hint button takes no clicks while the
// panel is open; a step may also switch it off itself (SetUsable) while something is held.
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

private:
    void Open();
    void Close();

    MixingHintConfig config_;
    const MixingFrame& frame_;
};

}  // namespace MiniGames::General::Mixing
