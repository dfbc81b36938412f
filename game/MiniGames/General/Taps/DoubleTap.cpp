#include "MiniGames/General/Taps/DoubleTap.h"

namespace MiniGames::General {

namespace {
// A count older than this starts over at the next press.
constexpr float kForgetSeconds = 1.0f;
}  // namespace

bool DoubleTap::Press(float now) {
    clicked += 1;
    if (clicked == 1) clickTime = now;
    if (clicked > 1 && now - clickTime < clickDelay) {
        clicked = 0;
        clickTime = 0;
        return true;
    }
    if (clicked > 2 || now - clickTime > kForgetSeconds) clicked = 0;
    return false;
}

}  // namespace MiniGames::General
