/*
 * Synthesises single notes and drum hits sample by sample and mixes them into the caller's buffer,
 * so they may overlap freely. AddNote picks a voice and hands struck sounds to one shared routine
 * driven by a table of partials; the remaining voices have routines of their own. Oscillator,
 * filter and envelope state is local to a call, and the random generator is what carries over from
 * one note to the next. Envelopes or short end fades bring the sound to silence where rendering
 * stops.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Envelope.h"
#include "Filters.h"
#include "Oscillators.h"

namespace synth {
namespace {

struct Partial {
    // Multiplies the note's frequency; values that aren't whole numbers give the inharmonic colour
    // of bars and bells.
    double ratio;
    double amp;
    double tau;  // seconds to fall to 1/e at the reference pitch
};

// Struck and plucked bars, tines and bells: a sum of decaying partials.
// Higher notes decay faster, as real bars do; releasing the key damps softly.
void AddStruck(Buffer& out, const Note& note, const std::vector<Partial>& partials, double refHz,
               double decayTilt, double attack, double noiseClick, Rng& rng) {
    const double hz = MidiToHz(note.midi);
    // Scales decay times by pitch. With a reference of 262 Hz and a tilt of 0.45, a note an octave
    // higher gets 0.73, so a 0.50 s decay becomes about 0.37 s; notes below the reference ring
    // longer.
    const double scale = std::pow(refHz / hz, decayTilt);
    double longest = 0.0;
    for (const Partial& p : partials) longest = std::max(longest, p.tau * scale);
    // Rendering stops 0.35 s after release or after five of the longest time constants, when under
    // 1% is left, whichever comes first. A 1 s marimba note at 262 Hz would ring for 2.5 s but
    // stops at 1.35 s.
    const double ringEnd = std::min(note.length + 0.35, 5.0 * longest);
    const std::size_t n = Samples(ringEnd);
    const std::size_t start = Samples(note.start);
    std::vector<Phasor> phases;
    for (std::size_t k = 0; k < partials.size(); ++k) phases.emplace_back(0.0);
    OnePoleLowPass clickTone(3500.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        double v = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double f = hz * partials[k].ratio;
            const double ph = phases[k].Advance(f);
            // A partial this close to half the sample rate is left out, since going past that
            // limit would fold it back as a wrong pitch.
            if (f > 0.45 * kSampleRate) continue;
            v += partials[k].amp * Strike(t, attack, partials[k].tau * scale) * Sine(ph);
        }
        // The strike noise fades linearly to nothing over 6 ms. Random numbers are drawn just for
        // those samples, and not at all when noiseClick is zero.
        if (noiseClick > 0.0 && t < 0.006) v += noiseClick * clickTone.Process(rng.Bipolar()) * (1.0 - t / 0.006);
        const double damp = t > note.length ? std::exp(-(t - note.length) / 0.09) : 1.0;
        // Ramps the last 20 ms to zero, because the decay and damping alone would leave a small
        // step at the cut.
        const double tailFade = std::min(1.0, (ringEnd - t) / 0.02);
        AddAt(out, start + i, static_cast<float>(v * damp * tailFade * note.velocity));
    }
}

void AddPluck(Buffer& out, const Note& note, Rng& rng) {
    // Karplus-Strong with a soft, pre-filtered excitation: a nylon-ish pluck.
    const double hz = MidiToHz(note.midi);
    const double period = kSampleRate / hz;
    const std::size_t len = std::max<std::size_t>(2, static_cast<std::size_t>(period));
    const double frac = period - static_cast<double>(len);
    std::vector<double> line(len + 1);
    OnePoleLowPass soft(hz * 6.0);
    for (double& s : line) s = soft.Process(rng.Bipolar());
    double mean = 0.0;
    for (double s : line) mean += s;
    mean /= static_cast<double>(line.size());
    // Removes the average of the noise. The averaging in the loop below passes a constant offset
    // unchanged, so it would otherwise linger for as long as the string rings.
    for (double& s : line) s -= mean;
    const double ringEnd = std::min(note.length + 0.25, 2.5);
    const std::size_t n = Samples(ringEnd);
    const std::size_t start = Samples(note.start);
    std::size_t pos = 0;
    // Gain per trip round the string, slightly lower for high notes: about 0.9953 at 440 Hz. It
    // must stay below 1 or the string would not die away.
    const double loss = 0.996 - 0.0000015 * hz;
    double prev = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const std::size_t next = (pos + 1) % line.size();
        // Fractional read keeps high notes in tune.
        const double cur = line[pos] * (1.0 - frac) + line[next] * frac;
        // Averaging neighbouring samples is a gentle low-pass inside the loop, so the upper
        // harmonics die first and the pluck grows duller as it rings.
        const double y = 0.5 * (cur + prev) * loss;
        prev = cur;
        line[pos] = y;
        pos = next;
        // The line starts out full of noise rather than at zero, so a 2 ms ramp hides the jump.
        const double attack = std::min(1.0, t / 0.002);
        const double damp = t > note.length ? std::exp(-(t - note.length) / 0.06) : 1.0;
        const double tailFade = std::min(1.0, (ringEnd - t) / 0.02);
        AddAt(out, start + i, static_cast<float>(1.6 * y * attack * damp * tailFade * note.velocity));
    }
}

void AddFlute(Buffer& out, const Note& note, Rng& rng) {
    const double hz = MidiToHz(note.midi);
    const Adsr env{0.06, 0.15, 0.8, 0.12};
    const std::size_t n = Samples(env.Length(note.length));
    const std::size_t start = Samples(note.start);
    // A random vibrato phase keeps successive notes from wobbling in step.
    Phasor ph, vib(rng.Uniform());
    Biquad breath(Biquad::Kind::BandPass, hz * 2.0, 2.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        // Vibrato waits 0.18 s, then deepens over 0.3 s to 0.4% of the pitch. At 0.33 s it is
        // 0.2%, and quick notes stay straight.
        const double depth = std::min(1.0, std::max(0.0, (t - 0.18) / 0.3)) * 0.004;
        const double f = hz * (1.0 + depth * Sine(vib.Advance(5.2)));
        const double p = ph.Advance(f);
        // The harmonics are multiples of one phase, so they stay locked together while the vibrato
        // bends the pitch.
        const double tone = Sine(p) + 0.22 * Sine(2.0 * p) + 0.07 * Sine(3.0 * p);
        // Breath noise starts at 0.68 and settles towards 0.18 within a few 50 ms time constants,
        // giving the note a puff at its onset.
        const double air = breath.Process(rng.Bipolar()) * (0.18 + 0.5 * std::exp(-t / 0.05));
        AddAt(out, start + i, static_cast<float>((tone + air) * env.At(t, note.length) * 0.8 * note.velocity));
    }
}

void AddSoftSquare(Buffer& out, const Note& note, Rng& rng) {
    const double hz = MidiToHz(note.midi);
    const Adsr env{0.008, 0.18, 0.55, 0.09};
    const std::size_t n = Samples(env.Length(note.length));
    const std::size_t start = Samples(note.start);
    SquareOsc sq;
    Phasor vib(rng.Uniform());
    // The cutoffs follow the pitch so the tone colour stays similar across notes, until the caps
    // take over at 950 Hz for the first filter and about 833 Hz for the second. Above that, notes
    // get rounder.
    OnePoleLowPass lp1(std::min(3800.0, hz * 4.0)), lp2(std::min(5000.0, hz * 6.0));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double f = hz * (1.0 + 0.003 * Sine(vib.Advance(5.5)) * std::min(1.0, t / 0.3));
        const double v = lp2.Process(lp1.Process(sq.Next(f, 0.42)));
        AddAt(out, start + i, static_cast<float>(v * env.At(t, note.length) * 0.7 * note.velocity));
    }
}

void AddBass(Buffer& out, const Note& note) {
    const double hz = MidiToHz(note.midi);
    const Adsr env{0.006, 0.3, 0.5, 0.08};
    const std::size_t n = Samples(env.Length(note.length));
    const std::size_t start = Samples(note.start);
    Phasor ph;
    OnePoleLowPass lp(900.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double p = ph.Advance(hz);
        // Both waves read the same phase, so the sine steadily reinforces the fundamental instead
        // of beating against it.
        const double v = lp.Process(0.7 * Triangle(p) + 0.5 * Sine(p));
        AddAt(out, start + i, static_cast<float>(v * env.At(t, note.length) * note.velocity));
    }
}

void AddPad(Buffer& out, const Note& note) {
    const double hz = MidiToHz(note.midi);
    const Adsr env{0.25, 0.4, 0.75, 0.45};
    const std::size_t n = Samples(env.Length(note.length));
    const std::size_t start = Samples(note.start);
    SawOsc a, b;
    OnePoleLowPass lp1(1300.0), lp2(1600.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        // Detuning the saws in opposite directions makes them beat slowly: at 220 Hz they run at
        // 220.77 and 219.23 Hz, about 1.5 beats a second, with the average pitch unchanged.
        const double v = 0.5 * (a.Next(hz * 1.0035) + b.Next(hz * 0.9965));
        AddAt(out, start + i, static_cast<float>(lp2.Process(lp1.Process(v)) * env.At(t, note.length) * 0.6 * note.velocity));
    }
}

void AddBrass(Buffer& out, const Note& note, Rng& rng) {
    // Two saws through a low-pass that opens with the envelope: the brassy "blat".
    const double hz = MidiToHz(note.midi);
    const Adsr env{0.045, 0.2, 0.75, 0.16};
    const std::size_t n = Samples(env.Length(note.length));
    const std::size_t start = Samples(note.start);
    SawOsc a, b;
    Phasor vib(rng.Uniform());
    Biquad lp;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double e = env.At(t, note.length);
        const double depth = std::min(1.0, std::max(0.0, (t - 0.25) / 0.3)) * 0.005;
        const double f = hz * (1.0 + depth * Sine(vib.Advance(5.0)));
        // At 220 Hz the cutoff runs from 264 Hz when the envelope is zero to 1254 Hz at its peak.
        // It is refreshed every 16 samples to save trigonometry, and at sample 0 so the filter is
        // set before use.
        if (i % 16 == 0) lp.Set(Biquad::Kind::LowPass, std::min(4500.0, hz * (1.2 + 4.5 * e)), 0.9);
        const double v = lp.Process(0.5 * (a.Next(f * 1.002) + b.Next(f * 0.998)));
        // The envelope acts twice, on the cutoff above and on the level here, so louder moments
        // are brighter too.
        AddAt(out, start + i, static_cast<float>(v * e * note.velocity));
    }
}

}  // namespace

void AddNote(Buffer& out, Voice voice, const Note& note, Rng& rng) {
    switch (voice) {
        case Voice::Marimba:
            // Each inner group is ratio, level and decay of a partial. Then come the reference
            // pitch, decay tilt, attack in seconds and strike noise level.
            AddStruck(out, note, {{1.0, 1.0, 0.50}, {3.99, 0.30, 0.07}, {9.9, 0.06, 0.02}}, 262.0, 0.45, 0.0015, 0.10, rng);
            break;
        case Voice::Celesta:
            AddStruck(out, note, {{1.0, 1.0, 1.1}, {2.0, 0.30, 0.35}, {3.0, 0.10, 0.15}, {4.1, 0.04, 0.07}}, 523.0, 0.5, 0.001, 0.03, rng);
            break;
        case Voice::MusicBox:
            AddStruck(out, note, {{1.0, 1.0, 0.9}, {2.0, 0.18, 0.4}, {5.4, 0.07, 0.05}}, 523.0, 0.4, 0.0008, 0.05, rng);
            break;
        case Voice::Kalimba:
            AddStruck(out, note, {{1.0, 1.0, 0.75}, {2.0, 0.06, 0.25}, {5.92, 0.20, 0.035}}, 392.0, 0.35, 0.0012, 0.12, rng);
            break;
        case Voice::SteelDrum:
            AddStruck(out, note, {{1.0, 1.0, 0.55}, {2.0, 0.55, 0.32}, {3.0, 0.22, 0.18}, {4.02, 0.10, 0.1}}, 440.0, 0.3, 0.002, 0.04, rng);
            break;
        case Voice::Bell:
            AddStruck(out, note, {{1.0, 1.0, 1.0}, {2.76, 0.35, 0.35}, {5.40, 0.15, 0.12}, {8.93, 0.06, 0.05}}, 880.0, 0.4, 0.001, 0.0, rng);
            break;
        case Voice::Pluck: AddPluck(out, note, rng); break;
        case Voice::Flute: AddFlute(out, note, rng); break;
        case Voice::SoftSquare: AddSoftSquare(out, note, rng); break;
        case Voice::Bass: AddBass(out, note); break;
        case Voice::Pad: AddPad(out, note); break;
        case Voice::Brass: AddBrass(out, note, rng); break;
    }
}

void AddDrum(Buffer& out, Drum drum, double start, double velocity, Rng& rng) {
    const std::size_t at = Samples(start);
    switch (drum) {
        case Drum::Kick: {  // a round, soft thump rather than a club kick
            Phasor ph;
            // The duration is repeated in the fade below, and the two must match. A shorter buffer
            // would cut the fade off; a longer one would let the gain go negative. The other drums
            // follow the same pattern.
            const std::size_t n = Samples(0.32);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = Seconds(i);
                // The pitch drops from 137 Hz towards 52 Hz and is near 83 Hz after 30 ms; this
                // fall makes the thump.
                const double f = 52.0 + 85.0 * std::exp(-t / 0.03);
                const double v = Sine(ph.Advance(f)) * Strike(t, 0.002, 0.09) * std::min(1.0, (0.32 - t) / 0.03);
                AddAt(out, at + i, static_cast<float>(v * velocity));
            }
            break;
        }
        case Drum::Shaker: {
            Biquad hp(Biquad::Kind::HighPass, 5200.0, 0.7);
            OnePoleLowPass lp(9000.0);
            const std::size_t n = Samples(0.09);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = Seconds(i);
                const double env = Strike(t, 0.006, 0.022) * std::min(1.0, (0.09 - t) / 0.01);
                AddAt(out, at + i, static_cast<float>(lp.Process(hp.Process(rng.Bipolar())) * env * velocity));
            }
            break;
        }
        case Drum::Tick: {  // small woodblock
            Phasor a, b;
            const std::size_t n = Samples(0.08);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = Seconds(i);
                // Two unrelated pitches sound like wood rather than a note, and the higher one
                // dies more than twice as fast.
                const double v = Sine(a.Advance(1150.0)) * Strike(t, 0.0008, 0.018) +
                                 0.4 * Sine(b.Advance(2480.0)) * Strike(t, 0.0008, 0.007);
                AddAt(out, at + i, static_cast<float>(v * velocity * std::min(1.0, (0.08 - t) / 0.01)));
            }
            break;
        }
        case Drum::Snap: {  // a soft finger snap / light clap
            Biquad bp(Biquad::Kind::BandPass, 1900.0, 1.4);
            const std::size_t n = Samples(0.14);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = Seconds(i);
                const double env = Strike(t, 0.001, 0.035) * std::min(1.0, (0.14 - t) / 0.02);
                AddAt(out, at + i, static_cast<float>(bp.Process(rng.Bipolar()) * env * 2.2 * velocity));
            }
            break;
        }
    }
}

}  // namespace synth
