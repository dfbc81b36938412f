#pragma once
// Oscillators. Square and saw use polyBLEP so bright notes stay free of
// aliasing whistles; sine and triangle are clean enough as they are.
#include <cmath>

#include "Signal.h"

namespace synth {

inline double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Phasor {
public:
    Phasor() = default;
    explicit Phasor(double phase) : phase_(phase) {}
    // Returns the phase before advancing, in [0, 1).
    double Advance(double hz) {
        const double p = phase_;
        phase_ += hz / kSampleRate;
        phase_ -= std::floor(phase_);
        return p;
    }

private:
    double phase_ = 0.0;
};

inline double Sine(double phase) { return std::sin(kTwoPi * phase); }
inline double Triangle(double phase) { return 4.0 * std::fabs(phase - 0.5) - 1.0; }

class SawOsc {
public:
    double Next(double hz) {
        const double dt = hz / kSampleRate;
        const double v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return v;
    }

private:
    double phase_ = 0.0;
};

class SquareOsc {
public:
    double Next(double hz, double duty = 0.5) {
        const double dt = hz / kSampleRate;
        double v = phase_ < duty ? 1.0 : -1.0;
        v += PolyBlep(phase_, dt);
        double shifted = phase_ + 1.0 - duty;
        shifted -= std::floor(shifted);
        v -= PolyBlep(shifted, dt);
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return v;
    }

private:
    double phase_ = 0.0;
};

}  // namespace synth
