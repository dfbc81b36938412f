/*
 * Renders three one-shot sounds into float buffers. ButtonClick computes its samples directly; the
 * cheer and the fanfare layer notes at fixed times, then run reverb over the whole mix, set the
 * final length and fade out. AddYay supplies the cheer's voices by summing harmonics, each as loud
 * as the current vowel makes its frequency. FinishOneShot comes last in all three.
 */
#include <array>

#include "EffectKit.h"
#include "Effects.h"
#include "Instruments.h"
#include "Mastering.h"
#include "Reverb.h"

namespace synth {
namespace {

// One resonance peak: a harmonic exactly `width` Hz away from `hz` gets half of `gain`.
struct Formant {
    double hz;
    double width;
    double gain;
};
using Vowel = std::array<Formant, 3>;

// Child-like vowels (formants sit higher than an adult's).
constexpr Vowel kVowelEe{{{330, 90, 1.0}, {2900, 180, 0.45}, {3700, 240, 0.25}}};
constexpr Vowel kVowelEh{{{680, 110, 1.0}, {2350, 160, 0.5}, {3300, 220, 0.25}}};
constexpr Vowel kVowelIh{{{470, 100, 1.0}, {2600, 170, 0.45}, {3500, 230, 0.25}}};

Vowel Blend(const Vowel& a, const Vowel& b, double x) {
    // Clamping lets callers pass a time ratio that runs past 1: the blend then rests on `b`.
    x = std::clamp(x, 0.0, 1.0);
    Vowel v{};
    for (std::size_t k = 0; k < 3; ++k)
        v[k] = {a[k].hz + (b[k].hz - a[k].hz) * x, a[k].width + (b[k].width - a[k].width) * x, a[k].gain + (b[k].gain - a[k].gain) * x};
    return v;
}

// One small voice singing "yay!": additive harmonics weighted by moving formants.
void AddYay(Buffer& out, double start, double pitch, double amp, Rng& rng) {
    const double length = 0.75;
    constexpr int kHarmonics = 16;
    const std::size_t n = Samples(length);
    const std::size_t at = Samples(start);
    std::array<Phasor, kHarmonics> phases{};
    Phasor vib(rng.Uniform());
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        // Pitch scoops from 0.88 up to 1.08 of `pitch` in 0.25 s, then sags to 1.02 at the end:
        // for 430 Hz about 378, 464 and 439 Hz.
        const double glide = t < 0.25 ? 0.88 + 0.2 * (t / 0.25) : 1.08 - 0.06 * ((t - 0.25) / 0.5);
        // Vibrato of 1.2% either way, eased in over 0.2 s; its random starting phase keeps the
        // voices from wavering in step.
        const double f0 = pitch * glide * (1.0 + 0.012 * Sine(vib.Advance(6.0)) * std::min(1.0, t / 0.2));
        // Ee holds until 0.08 s, reaches Eh at 0.20 s and stays there until 0.45 s, then arrives
        // at Ih at 0.70 s.
        const Vowel v = t < 0.08 ? kVowelEe : t < 0.45 ? Blend(kVowelEe, kVowelEh, (t - 0.08) / 0.12) : Blend(kVowelEh, kVowelIh, (t - 0.45) / 0.25);
        double s = 0.0;
        for (int k = 1; k <= kHarmonics; ++k) {
            const double f = f0 * k;
            const double ph = phases[static_cast<std::size_t>(k - 1)].Advance(f);
            // Skip only after advancing the phase: harmonic 13 of the 480 Hz voice climbs past the
            // limit mid-glide and comes back later, and its phase must have kept running.
            if (f > 6500.0) continue;
            double g = 0.0;
            for (const Formant& fm : v) {
                const double d = (f - fm.hz) / fm.width;
                g += fm.gain / (1.0 + d * d);
            }
            s += g * Sine(ph) / std::sqrt(static_cast<double>(k));
        }
        AddAt(out, at + i, static_cast<float>(amp * s * Window(t, length, 0.04, 0.22)));
    }
}

}  // namespace

Buffer ButtonClick(Rng& rng) {
    // A short, soft "pop": a falling sine blip with a whisper of noise.
    const double seconds = 0.09;
    Buffer out(Samples(seconds), 0.0f);
    Phasor ph;
    OnePoleLowPass lp(4000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Falls from 1420 Hz towards 520 Hz, passing about 851 Hz after 10 ms.
        const double f = 520.0 + 900.0 * std::exp(-t / 0.01);
        const double body = Sine(ph.Advance(f)) * Strike(t, 0.0012, 0.022);
        const double tick = t < 0.003 ? 0.25 * lp.Process(rng.Bipolar()) * (1.0 - t / 0.003) : 0.0;
        out[i] = static_cast<float>(body + tick);
    }
    // A 3 ms fade-in: a sharper edge is smeared into an audible tick by the Ogg coding.
    FinishOneShot(out, {8000.0, 0.003, 0.02});
    return out;
}

Buffer HappyCheer(Rng& rng) {
    // A bright arpeggio up to the top, little "yay!" voices and sparkles.
    const double seconds = 1.9;
    Buffer out(Samples(seconds), 0.0f);
    const int arpeggio[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        const double t = 0.01 + 0.075 * i;
        AddNote(out, Voice::Celesta, {t, 0.6, double(arpeggio[i]), 0.35}, rng);
        AddNote(out, Voice::Bell, {t, 0.3, double(arpeggio[i] + 12), 0.08}, rng);
    }
    for (int m : {84, 88, 91}) AddNote(out, Voice::Celesta, {0.4, 0.9, double(m), 0.18}, rng);
    // Three pitches, staggered by 15 to 20 ms, so they sound like a small group instead of one
    // voice.
    AddYay(out, 0.12, 430.0, 0.3, rng);
    AddYay(out, 0.14, 480.0, 0.25, rng);
    AddYay(out, 0.155, 395.0, 0.22, rng);
    Scatter(rng, 0.3, 1.5, 22.0, [&](double t) { AddPing(out, t, rng.Range(3000.0, 6000.0), 0.04, rng.Range(0.02, 0.06), 0.002); });
    Reverb room(0.7, 0.4);
    for (float& s : out) s = static_cast<float>(s + 0.3 * room.Process(s));
    // Fixes the length whatever the notes left behind; it must precede the fade, which has to end
    // at the final cut.
    out.resize(Samples(seconds));
    FadeOut(out, 0.5);
    FinishOneShot(out, {10000.0, 0.002, 0.05});
    return out;
}

Buffer FinishFanfare(Rng& rng) {
    // "Ta-ta-ta-taa!": a brass flourish landing on a full C major chord.
    const double seconds = 2.7;
    Buffer out(Samples(seconds), 0.0f);
    struct Call { double t, len; int midi; double v; };
    const Call melody[] = {{0.0, 0.11, 67, 0.5}, {0.14, 0.11, 72, 0.55}, {0.28, 0.11, 76, 0.6},
                           {0.42, 0.26, 79, 0.7}, {0.72, 0.12, 76, 0.55}, {0.88, 1.2, 79, 0.75}};
    for (const Call& c : melody) AddNote(out, Voice::Brass, {c.t, c.len, double(c.midi), c.v * 0.5}, rng);
    // The chord, bass and thump share the 0.88 s start of the melody's last note; move them
    // together.
    for (int m : {60, 64, 67, 72}) AddNote(out, Voice::Brass, {0.88, 1.25, double(m), 0.16}, rng);
    AddNote(out, Voice::Bass, {0.88, 1.2, 48.0, 0.4}, rng);
    AddThump(out, 0.88, 120.0, 98.0, 0.3, 0.35);
    // Bells step down 96, 91, 86 and repeat once, from 1.0 to 1.6 s.
    for (int i = 0; i < 6; ++i) AddNote(out, Voice::Bell, {1.0 + 0.12 * i, 0.2, double(96 - (i % 3) * 5), 0.06}, rng);
    Reverb room(0.75, 0.4);
    for (float& s : out) s = static_cast<float>(s + 0.35 * room.Process(s));
    out.resize(Samples(seconds));
    FadeOut(out, 0.6);
    FinishOneShot(out, {8500.0, 0.002, 0.05});
    return out;
}

}  // namespace synth
