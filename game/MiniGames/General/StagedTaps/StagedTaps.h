#pragma once
// Staged taps: each tap on a button plays the next stage of a skeleton once, then that
// stage's idle loop. The button is switched off while a stage plays, so a second tap in the
// meantime is not counted, and back on when the idle starts. Stage n (1-based) is entry
// 2n - 1 of the skeleton's list and its idle entry 2n; entry 0 is the look before the first
// tap. The owner's view keeps the entry to play next (`countAnim`, starting at 1), so the
// step's state stays where the view's readers expect it.
#include <functional>

#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::General {

struct StagedTapsConfig {
    engine::Button* button = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
    int* countAnim = nullptr;  // the view's next entry to play
    int stages = 5;
};

class StagedTaps {
public:
    // onTap: a tap was accepted (before its stage plays). onStage(n): stage n has played and
    // its idle is looping; the last stage's call is where the step moves on.
    StagedTaps(StagedTapsConfig config, std::function<void()> onTap, std::function<void(int stage)> onStage);

    // Subscribes the button's clicks; the subscription is the owner's to keep.
    engine::Subscription Subscribe();
    // One tap, as the button's click delivers it. Ignored while a stage plays or after the last.
    void Tap();

    bool StagePlaying() const { return _playing; }
    // Stages completed so far.
    int Completed() const { return (*_config.countAnim - 1) / 2; }
    bool Done() const { return Completed() >= _config.stages; }

private:
    void StageDone();

    StagedTapsConfig _config;
    std::function<void()> _onTap;
    std::function<void(int)> _onStage;
    bool _playing = false;
};

}  // namespace MiniGames::General
