#pragma once
// Two presses less than `clickDelay` apart make a double tap. A slow second press does not
// start a new pair: the count stays at two and the third press clears it; a count older than
// a second starts over at the next press. Placed toppings and the burger's bottom bun use it.
namespace MiniGames::General {

struct DoubleTap {
    float clicked = 0;
    float clickTime = 0;
    float clickDelay = 0.5f;

    // One press at game-clock time `now` (seconds); true when it completes a double tap.
    bool Press(float now);
};

}  // namespace MiniGames::General
