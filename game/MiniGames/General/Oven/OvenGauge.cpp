/*
 * Holds a sorted list of thresholds and runs their callbacks as the value climbs. Sorting lets
 * Update stop at the first threshold not yet reached.
 */
#include "MiniGames/General/Oven/OvenGauge.h"

#include <algorithm>

namespace MiniGames::General {

void OvenGauge::AddThreshold(float at, std::function<void()> crossed) {
    auto pos = std::upper_bound(_thresholds.begin(), _thresholds.end(), at,
                                [](float v, const Threshold& t) { return v < t.at; });
    _thresholds.insert(pos, Threshold{at, std::move(crossed)});
}

void OvenGauge::Update(float value) {
    unsigned generation = _generation;
    for (size_t i = 0; i < _thresholds.size(); ++i) {
        Threshold& t = _thresholds[i];
        if (t.fired) continue;
        if (value < t.at) break;
        // Marked before the call, so a callback that leads back into Update cannot fire it twice.
        t.fired = true;
        if (t.crossed) t.crossed();
        if (generation != _generation) return;
    }
}

void OvenGauge::Reset() {
    ++_generation;
    for (auto& t : _thresholds) t.fired = false;
}

bool OvenGauge::Crossed(float at) const {
    // Floats are compared exactly: pass the same constant that was given to AddThreshold.
    return std::any_of(_thresholds.begin(), _thresholds.end(), [at](const Threshold& t) { return t.at == at && t.fired; });
}

}  // namespace MiniGames::General
