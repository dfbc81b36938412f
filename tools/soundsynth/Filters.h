/*
 * Filters a signal one sample at a time, carrying history from call to call. Retuning replaces the
 * coefficients but keeps that history, so a cutoff can move during a sound without a restart. An
 * instance therefore belongs to one signal, and an unrelated sound needs a new one.
 */
#pragma once
// Filters: one-pole smoothing and RBJ biquads (low, high, band, peak).
#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace synth {

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double hz = 1000.0) { SetCutoff(hz); }
    void SetCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * std::max(hz, 1.0) / kSampleRate); }
    double Process(double x) {
        z_ += a_ * (x - z_);
        return z_;
    }

private:
    double a_ = 0.0;
    double z_ = 0.0;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double hz = 20.0) : lp_(hz) {}
    void SetCutoff(double hz) { lp_.SetCutoff(hz); }
    double Process(double x) { return x - lp_.Process(x); }

private:
    OnePoleLowPass lp_;
};

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak };

    Biquad() = default;
    Biquad(Kind kind, double hz, double q, double gainDb = 0.0) { Set(kind, hz, q, gainDb); }

    void Set(Kind kind, double hz, double q, double gainDb = 0.0) {
        // The limit stays below half the sample rate, where the sine in alpha would reach zero and
        // the filter would lose its damping. The floor on q avoids a division by zero.
        hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
        q = std::max(q, 0.05);
        const double w0 = kTwoPi * hz / kSampleRate;
        const double c = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
        switch (kind) {
            case Kind::LowPass:
                b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2;
                a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha;
                break;
            case Kind::HighPass:
                b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2;
                a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha;
                break;
            case Kind::BandPass:  // unity gain at the centre
                b0 = alpha; b1 = 0; b2 = -alpha;
                a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha;
                break;
            case Kind::Peak: {
                // A is the square root of the linear gain, because the centre gain is A times A:
                // 12 dB gives A of about 2 and a gain of about 4.
                const double A = std::pow(10.0, gainDb / 40.0);
                b0 = 1 + alpha * A; b1 = -2 * c; b2 = 1 - alpha * A;
                a0 = 1 + alpha / A; a1 = -2 * c; a2 = 1 - alpha / A;
                break;
            }
        }
        b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
    }

    double Process(double x) {
        const double y = b0_ * x + z1_;
        // z1_ must take the old z2_ before the next line overwrites it.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    // These defaults pass input through unchanged until Set is called.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace synth
