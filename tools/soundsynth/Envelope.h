#pragma once
// Amplitude envelopes. Every curve starts and ends at zero so nothing clicks.
#include <algorithm>
#include <cmath>

namespace synth {

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    // Level at time t of a note whose key is held for `held` seconds.
    double At(double t, double held) const {
        if (t < 0.0) return 0.0;
        if (t < held) return Held(t);
        const double r = (t - held) / std::max(release, 1e-4);
        if (r >= 1.0) return 0.0;
        const double fall = 1.0 - r;
        return Held(held) * fall * fall;
    }
    double Length(double held) const { return held + release; }

private:
    double Held(double t) const {
        if (t < attack) {
            const double a = t / std::max(attack, 1e-4);
            return a * a * (3.0 - 2.0 * a);
        }
        const double d = t - attack;
        if (d < decay) return 1.0 - (1.0 - sustain) * (d / std::max(decay, 1e-4));
        return sustain;
    }
};

// A short linear rise then an exponential fall: the shape of struck things.
inline double Strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Smooth 0..1..0 window over [0, length]: rises over `in`, falls over `out`.
inline double Window(double t, double length, double in, double out) {
    if (t <= 0.0 || t >= length) return 0.0;
    double g = 1.0;
    if (t < in) {
        const double a = t / in;
        g *= a * a * (3.0 - 2.0 * a);
    }
    if (t > length - out) {
        const double a = (length - t) / out;
        g *= a * a * (3.0 - 2.0 * a);
    }
    return g;
}

}  // namespace synth
