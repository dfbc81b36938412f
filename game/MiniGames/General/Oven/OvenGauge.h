#pragma once
// The oven's gauge moments: each threshold fires once when the gauge reaches it, in rising
// order, however far a single frame moves the needle. A frame that jumps from 0.3 to 1 fires
// every threshold in between, in order, where comparing each frame's value against narrow
// windows would miss them.
#include <functional>
#include <vector>

namespace MiniGames::General {

class OvenGauge {
public:
    // Thresholds are kept in rising order; equal ones fire in the order they were added.
    void AddThreshold(float at, std::function<void()> crossed);
    // The needle's new value: fires, in order, every threshold not yet fired that it reached.
    void Update(float value);
    // Arms every threshold again (a new bake).
    void Reset();
    // Whether the threshold at `at` has fired during this bake.
    bool Crossed(float at) const;

private:
    struct Threshold {
        float at;
        std::function<void()> crossed;
        bool fired = false;
    };
    std::vector<Threshold> _thresholds;
    unsigned _generation = 0;  // a Reset inside a callback stops the rest of that Update
};

}  // namespace MiniGames::General
