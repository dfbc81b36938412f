#pragma once
// The state every mixing step keeps in its view, whatever its ingredients.
#include "MiniGames/General/Gestures/Carry.h"
#include "engine/core/Math.h"

namespace MiniGames::General::Mixing {

struct MixingState {
    int countTutorial = 0;       // the stage, 0 first; selects the hint
    bool isAction = false;       // the held element touches its target zone
    bool isAnimation = false;    // a scripted animation runs: the jug, eggs and spoon do not follow
    bool isEventHalf = false;    // the running pour stopped at "half"
    bool isStartAnimBowl = false;
    int valueBowlAnim = 0;       // the bowl's filling for the jug being poured
    engine::Vec2 startPos;       // where the element in hand was picked up; one for all elements
    engine::Vec2 startPosSpoon;  // the stirring spoon's place at the start
    bool isDragSpoon = false;    // stirring input is switched off
    engine::Vec2 inputVector;    // the last stirring vector
    float scaleFactor = 1;       // the canvas scale factor
};

// A carry of one of the step's elements: home is the state's one start position, at the canvas
// scale the state keeps.
inline Gestures::CarryConfig CarryIn(MixingState& state, engine::Graphic* element) {
    return {.element = element, .home = &state.startPos, .scaleFactor = &state.scaleFactor};
}

}  // namespace MiniGames::General::Mixing
