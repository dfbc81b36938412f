/*
 * Moves the view's counter on by two for each stage played: Tap starts the entry it points at, and
 * that entry's completion runs StageDone, which loops the following entry. Completed and Done are
 * worked out from the counter, so progress is stored nowhere else. The click and completion
 * callbacks capture `this`, so the object has to stay in place while either can still fire.
 */
#include "MiniGames/General/StagedTaps/StagedTaps.h"

#include <stdexcept>

#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::General {

StagedTaps::StagedTaps(StagedTapsConfig config, std::function<void()> onTap, std::function<void(int)> onStage)
    : _config(config), _onTap(std::move(onTap)), _onStage(std::move(onStage)) {
    if (!_config.button || !_config.skeleton || !_config.countAnim)
        throw std::invalid_argument("[StagedTaps] needs a button, a skeleton and the view's counter");
    // Entry 0 plus a stage and an idle for each: 5 stages need 11 entries, 0 to 10.
    int needed = 2 * _config.stages + 1;
    if (int(_config.skeleton->animationNames.size()) < needed)
        throw std::invalid_argument("[StagedTaps] " + _config.skeleton->GetNode().Name() + " needs " +
                                    std::to_string(needed) + " animations for " + std::to_string(_config.stages) +
                                    " stages");
}

engine::Subscription StagedTaps::Subscribe() {
    return engine::OnClickAsObservable(*_config.button).Subscribe([this] { Tap(); });
}

void StagedTaps::Tap() {
    if (_playing || Done()) return;
    _playing = true;
    _config.button->SetEnabled(false);
    if (_onTap) _onTap();
    auto entry = _config.skeleton->PlayAnimation(*_config.countAnim, false);
    if (!entry) {
        // A list too short was refused at construction; a missing entry here is a broken file.
        _playing = false;
        // The counter has not moved, so the next tap tries the same stage again.
        _config.button->SetEnabled(true);
        return;
    }
    entry->onComplete = [this] { StageDone(); };
}

void StagedTaps::StageDone() {
    int& countAnim = *_config.countAnim;
    // From 1, the idle is entry 2 and the counter ends at 3, so Completed gives (3 - 1) / 2 = 1.
    countAnim += 1;
    _config.skeleton->PlayAnimation(countAnim, true);
    countAnim += 1;
    _playing = false;
    int stage = Completed();
    // The button stays off after the last stage: the step is over and the next one opens.
    if (stage < _config.stages) _config.button->SetEnabled(true);
    // Called last, so the callback already sees the new count and no stage playing.
    if (_onStage) _onStage(stage);
}

}  // namespace MiniGames::General
