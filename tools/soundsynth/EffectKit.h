#pragma once
// Small building blocks shared by the effects: pings, bubbles, noise beds.
#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Filters.h"
#include "Oscillators.h"
#include "Random.h"
#include "Signal.h"

namespace synth {

// A decaying sine: clinks, ticks, grains of sugar.
inline void AddPing(Buffer& out, double start, double hz, double tau, double amp, double attack = 0.0005) {
    const double length = std::min(attack + 6.0 * tau, 3.0);
    const std::size_t n = Samples(length);
    const std::size_t at = Samples(start);
    Phasor ph;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double tail = std::min(1.0, (length - t) / (0.3 * tau + 1e-4));
        AddAt(out, at + i, static_cast<float>(amp * Sine(ph.Advance(hz)) * Strike(t, attack, tau) * tail));
    }
}

// A bubble in water: a sine whose pitch rises as it rings out.
inline void AddBubble(Buffer& out, double start, double hz, double tau, double amp, double rise) {
    const double length = 5.0 * tau;
    const std::size_t n = Samples(length);
    const std::size_t at = Samples(start);
    Phasor ph;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double f = hz * (1.0 + rise * t / tau);
        const double tail = std::min(1.0, (length - t) / tau);
        AddAt(out, at + i, static_cast<float>(amp * Sine(ph.Advance(f)) * Strike(t, 0.0015, tau) * tail));
    }
}

// A short raised-cosine burst of white noise.
inline void AddNoiseBurst(Buffer& out, double start, double length, double amp, Rng& rng) {
    const std::size_t n = std::max<std::size_t>(2, Samples(length));
    const std::size_t at = Samples(start);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(n - 1));
        AddAt(out, at + i, static_cast<float>(amp * w * rng.Bipolar()));
    }
}

// A pitch-dropping sine thump: dough landing, a knife on the board.
inline void AddThump(Buffer& out, double start, double fromHz, double toHz, double tau, double amp) {
    const double length = 6.0 * tau;
    const std::size_t n = Samples(length);
    const std::size_t at = Samples(start);
    Phasor ph;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double f = toHz + (fromHz - toHz) * std::exp(-t / (0.5 * tau));
        const double tail = std::min(1.0, (length - t) / tau);
        AddAt(out, at + i, static_cast<float>(amp * Sine(ph.Advance(f)) * Strike(t, 0.0015, tau) * tail));
    }
}

// Slowly wandering gain in [lo, hi]: smooth value noise that keeps noise beds alive.
class Wobble {
public:
    Wobble(double rateHz, double lo, double hi, Rng& rng)
        : step_(rateHz / kSampleRate), lo_(lo), hi_(hi), rng_(rng), from_(rng.Uniform()), to_(rng.Uniform()) {}
    double Next() {
        pos_ += step_;
        if (pos_ >= 1.0) {
            pos_ -= 1.0;
            from_ = to_;
            to_ = rng_.Uniform();
        }
        const double s = pos_ * pos_ * (3.0 - 2.0 * pos_);
        return lo_ + (hi_ - lo_) * (from_ + (to_ - from_) * s);
    }

private:
    double step_;
    double lo_, hi_;
    Rng& rng_;
    double from_, to_;
    double pos_ = 0.0;
};

// Random event times at an average rate, within [from, to).
template <typename Fn>
void Scatter(Rng& rng, double from, double to, double ratePerSecond, Fn&& fn) {
    double t = from;
    while (true) {
        t += -std::log(1.0 - rng.Uniform()) / ratePerSecond;
        if (t >= to) break;
        fn(t);
    }
}

}  // namespace synth
