#pragma once
// A seeded random-touch player for one dish: taps, double taps, drags, swipes, shakes,
// circles, long presses and pauses, half of them aimed at the elements on screen and half
// anywhere, fed through the automation driver (so through the real input path). Every so often,
// and at the end, it checks that the way home still works: the in-game home button (or the
// finish window's button) must lead back to the carousel; then it starts the dish again.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {
class App;
}

namespace Monkey {

struct MonkeyOptions {
    std::string dish;        // scene name: "Pizza", "Cake", …
    int events = 500;
    std::uint64_t seed = 1;
    int homeEvery = 150;     // events between two checks of the way home
};

// Plays the run; 0 when it got through, 1 with the reason on `report` when something failed
// (a frame that threw, an error in the log, no way home). The seed and the replay command are
// on `report` from the start, so that a crash, too, leaves them behind.
int Play(engine::App& app, const MonkeyOptions& options, std::ostream& report, std::ostream* trace);

}  // namespace Monkey
