/*
 * Composes and renders a 16-bar loop from a tune's settings and a seed. The melody is written
 * first as beats and scale degrees, then converted to seconds and MIDI pitches and mixed with
 * chords, bass and drums in one dry buffer. Notes ringing past the end are folded onto the start
 * before reverb, echo and loop finishing. One random stream serves both composing and playing, so
 * a change in the number of draws alters what comes later.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Mastering.h"
#include "Reverb.h"

namespace synth {
namespace {

// Semitones above the tonic for the seven scale steps.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kPhraseBars = 8;
constexpr int kBars = 16;
constexpr int kLowestDegree = 0;
constexpr int kHighestDegree = 11;

int DegreeToMidi(int tonic, int degree) {
    // Rounds down for negative degrees too, so step stays within 0 to 6. Degree -1 gives octave -1
    // and step 6, one semitone below the tonic; degree 9 gives octave 1 and step 2, 16 semitones
    // above it.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return tonic + 12 * octave + kMajor[step];
}

bool IsChordTone(int degree, int chordRoot) {
    // The second modulo makes negative differences positive. For degree 1 over chord root 4, -3
    // becomes 4, the chord's fifth.
    const int rel = ((degree - chordRoot) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

struct MelodyNote {
    double beat;    // from the start of the tune
    double length;  // beats
    // Scale steps above the tonic, not semitones; it may be negative.
    int degree;
};

class MelodyWriter {
public:
    MelodyWriter(const Tune& tune, Rng& rng) : tune_(tune), rng_(rng) {}

    int ChordOf(int bar) const {
        // The last bar takes the turnaround chord, which leads back to the top of the loop. Other
        // bars read an eight-bar progression twice, so it needs eight entries.
        if (bar == kBars - 1) return tune_.turnaround;
        return tune_.progression[static_cast<std::size_t>(bar % kPhraseBars)];
    }

    // Fresh material for one bar, continuing from `prev`.
    std::vector<MelodyNote> Invent(int bar, const std::vector<double>& rhythm, int& prev, bool cadence) {
        std::vector<MelodyNote> notes;
        const int chord = ChordOf(bar);
        double pos = 0.0;
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            // A negative length is a rest: time moves on but no note is written. The rhythm {1,
            // -0.5, 0.5, 2} puts notes at beats 0, 1.5 and 2.
            const double len = std::fabs(rhythm[k]);
            if (rhythm[k] > 0.0) {
                // Strong notes land on chord tones and weak ones move by step. On a whole beat, a
                // note is strong if the beat is even, the bar has three beats, or it lasts a beat
                // or more; so in four-beat bars a half-beat note on beat 1 is weak. The tolerance
                // absorbs rounding in the summed positions.
                const bool strong = std::fabs(pos - std::round(pos)) < 1e-9 &&
                                    (static_cast<int>(std::round(pos)) % 2 == 0 || tune_.beatsPerBar == 3 || len >= 1.0);
                const bool last = cadence && k + 1 == rhythm.size();
                int degree;
                if (strong || last) {
                    // Ordinary strong notes aim up to two steps either side of the previous one; a
                    // cadence aims at the previous note itself, so the phrase settles close by.
                    const int target = last ? prev : prev + rng_.Below(5) - 2;
                    degree = NearestChordTone(target, chord, last);
                    // Mostly move on: a tune that sits on one note sounds stuck.
                    if (!last && degree == prev && rng_.Chance(0.75)) {
                        // Low notes leap up, high ones down, and the middle ones either way.
                        // Neighbouring chord tones are two or three steps apart, so aiming three
                        // steps away reaches a different note.
                        const int away = prev <= 4 ? 3 : prev >= 8 ? -3 : (rng_.Chance(0.5) ? 3 : -3);
                        degree = NearestChordTone(prev + away, chord, false);
                    }
                } else {
                    // Five of the eight entries are single steps, so weak notes mostly walk the
                    // scale; one entry repeats the note.
                    static constexpr int kSteps[] = {-1, 1, -1, 1, 2, -2, 0, 1};
                    degree = Reflect(prev + kSteps[rng_.Below(8)]);
                }
                notes.push_back({bar * static_cast<double>(tune_.beatsPerBar) + pos, len, degree});
                // prev belongs to the caller, so the next bar continues from where this one ends.
                prev = degree;
            }
            pos += len;
        }
        return notes;
    }

    // The same notes, later.
    std::vector<MelodyNote> Repeat(const std::vector<MelodyNote>& source, int barOffset) const {
        std::vector<MelodyNote> out = source;
        for (MelodyNote& n : out) n.beat += barOffset * static_cast<double>(tune_.beatsPerBar);
        return out;
    }

    // The same shape moved with the chord, kept inside the melody's range.
    std::vector<MelodyNote> Shift(const std::vector<MelodyNote>& source, int barOffset, int degrees) const {
        int lo = 100, hi = -100;
        for (const MelodyNote& n : source) {
            lo = std::min(lo, n.degree + degrees);
            hi = std::max(hi, n.degree + degrees);
        }
        // Seven degrees are one octave, so the contour survives: a motif topping out at 9 and
        // shifted by 3 would reach 12, so it moves by -4 instead. An empty source triggers neither
        // branch.
        if (hi > kHighestDegree) degrees -= 7;
        else if (lo < kLowestDegree) degrees += 7;
        std::vector<MelodyNote> out;
        for (MelodyNote n : source) {
            n.beat += barOffset * static_cast<double>(tune_.beatsPerBar);
            // The two extra steps at each end allow for a wide motif that does not fit even after
            // the octave change; beyond them the contour is flattened.
            n.degree = std::clamp(n.degree + degrees, kLowestDegree - 2, kHighestDegree + 2);
            out.push_back(n);
        }
        return out;
    }

private:
    // A phrase ending rests on the chord's root or fifth, never on its third.
    int NearestChordTone(int target, int chord, bool rootOrFifth) {
        int best = target;
        int bestDistance = 1000;
        for (int d = kLowestDegree; d <= kHighestDegree; ++d) {
            if (!IsChordTone(d, chord)) continue;
            if (rootOrFifth && ((d - chord) % 7 + 7) % 7 == 2) continue;
            // Distances are doubled so the random 1 can settle ties but cannot make a farther tone
            // beat a nearer one. With target 3 on chord root 0, degrees 2 and 4 both score 2, and
            // an extra 1 on the lower one lets 4 win.
            const int distance = std::abs(d - target) * 2 + (rng_.Chance(0.3) ? 1 : 0);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = d;
            }
        }
        return best;
    }
    static int Reflect(int degree) {
        // Turns back inside the range instead of stopping at the edge: 12 and 13 both become 10,
        // while -1 and -2 become 1.
        if (degree > kHighestDegree) return kHighestDegree - 1;
        if (degree < kLowestDegree) return kLowestDegree + 1;
        return degree;
    }

    const Tune& tune_;
    Rng& rng_;
};

std::vector<MelodyNote> WriteMelody(const Tune& tune, Rng& rng) {
    MelodyWriter writer(tune, rng);
    const auto& r = tune.rhythms;
    // The modulo lets a tune supply fewer than four rhythms, but there must be at least one.
    auto rhythm = [&](std::size_t i) -> const std::vector<double>& { return r[i % r.size()]; };
    std::vector<MelodyNote> melody;
    auto append = [&](const std::vector<MelodyNote>& part) { melody.insert(melody.end(), part.begin(), part.end()); };

    int prev = 4;  // start around the fifth
    // A A' B C | A A' B' C': a motif, the motif on the next chords, a new idea, a cadence.
    std::vector<MelodyNote> motif = writer.Invent(0, rhythm(0), prev, false);
    append(motif);
    std::vector<MelodyNote> motif2 = writer.Invent(1, rhythm(1), prev, false);
    append(motif2);
    // Both bars are already in the melody; joining them here lets Shift and Repeat move the
    // two-bar idea as a unit.
    motif.insert(motif.end(), motif2.begin(), motif2.end());
    const int shift = writer.ChordOf(2) - writer.ChordOf(0);
    std::vector<MelodyNote> answer = writer.Shift(motif, 2, shift);
    append(answer);
    // Bar 4 continues from the end of the shifted answer. If the rhythms were all rests, the
    // earlier value stands.
    prev = answer.empty() ? prev : answer.back().degree;
    for (int half = 0; half < 2; ++half) {
        const int base = half * kPhraseBars;
        if (half == 1) {
            append(writer.Repeat(motif, kPhraseBars));
            append(writer.Repeat(answer, kPhraseBars));
            prev = answer.empty() ? prev : answer.back().degree;
        }
        append(writer.Invent(base + 4, rhythm(2), prev, false));
        // The second half switches to another rhythm here when the tune has one, so its ending
        // differs in more than the random pitches.
        append(writer.Invent(base + 5, rhythm(half == 0 ? 1 : 3), prev, false));
        append(writer.Invent(base + 6, rhythm(0), prev, false));
        append(writer.Invent(base + 7, tune.cadenceRhythm, prev, true));
    }
    return melody;
}

double Swung(const Tune& tune, double beat) {
    const double frac = beat - std::floor(beat);
    // Just notes exactly halfway through a beat are delayed: with swing 0.1, beat 2.5 moves to 2.6
    // while 2.25 stays put.
    if (std::fabs(frac - 0.5) < 1e-9) return beat + tune.swing;
    return beat;
}

std::vector<int> ChordMidi(const Tune& tune, int chord, int low, int high) {
    std::vector<int> notes;
    for (int k = 0; k < 3; ++k) {
        // Each tone is folded by octaves into the range from low up to but not including high,
        // which keeps successive chords close together. With tonic 60 and the range 52 to 65, the
        // chord on degree 4 goes from 67, 71, 74 to 55, 59, 62.
        int m = DegreeToMidi(tune.tonic, chord + 2 * k);
        while (m >= high) m -= 12;
        while (m < low) m += 12;
        notes.push_back(m);
    }
    // Folding can change the order, and the arpeggio relies on index 0 being the lowest note.
    std::sort(notes.begin(), notes.end());
    return notes;
}

int BassMidi(const Tune& tune, int degree) {
    // The range below is exactly one octave wide, so each pitch class has one place in it. With
    // tonic 60 the root becomes 36 and the fifth 43.
    int m = DegreeToMidi(tune.tonic, degree);
    while (m >= tune.tonic - 15) m -= 12;
    while (m < tune.tonic - 27) m += 12;
    return m;
}

}  // namespace

Buffer RenderLoopingTune(const Tune& tune, std::uint64_t seed) {
    Rng rng(seed);
    const double beat = 60.0 / tune.bpm;
    const int bpb = tune.beatsPerBar;
    // Sixteen four-beat bars at 120 beats per minute last 32 s. Late notes may extend the buffer
    // past this length until FoldTail trims it.
    const std::size_t loopLength = Samples(kBars * bpb * beat);
    Buffer dry(loopLength, 0.0f);
    auto at = [&](double beats) { return beats * beat; };

    // Melody (and its optional octave doubling).
    for (const MelodyNote& n : WriteMelody(tune, rng)) {
        const double start = at(Swung(tune, n.beat));
        const double strongBeat = std::fabs(n.beat - std::round(n.beat)) < 1e-9 ? 1.0 : 0.82;
        const double velocity = tune.leadLevel * strongBeat * rng.Range(0.9, 1.0);
        // Sounding for 92% of the written length leaves a small gap, so repeated pitches are heard
        // as separate notes.
        const double length = at(n.length) * 0.92;
        const double midi = DegreeToMidi(tune.tonic, n.degree);
        AddNote(dry, tune.lead, {start, length, midi, velocity}, rng);
        if (tune.doublingLevel > 0.0)
            AddNote(dry, tune.doubling, {start, length, midi + 12, velocity * tune.doublingLevel}, rng);
    }

    // Used just to look up chords, which draws no random numbers.
    MelodyWriter chords(tune, rng);
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = chords.ChordOf(bar);
        // Wraps from the last bar to the first, so a walking bass also leads into the repeat.
        const int nextChord = chords.ChordOf((bar + 1) % kBars);
        const double barStart = bar * static_cast<double>(bpb);
        const std::vector<int> triad = ChordMidi(tune, chord, tune.tonic - 8, tune.tonic + 5);
        auto playChord = [&](double beatPos, double lengthBeats, double level) {
            for (int m : triad)
                AddNote(dry, tune.comp, {at(Swung(tune, barStart + beatPos)), at(lengthBeats), double(m), level * tune.compLevel}, rng);
        };
        switch (tune.compStyle) {
            case CompStyle::Block:
                playChord(0.0, bpb * 0.5 - 0.1, 1.0);
                playChord(bpb * 0.5, bpb * 0.5 - 0.1, 0.85);
                break;
            case CompStyle::Offbeat:
                for (int b = 0; b < bpb; ++b) playChord(b + 0.5, 0.3, b % 2 ? 0.8 : 1.0);
                break;
            case CompStyle::Arpeggio: {
                const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
                for (int e = 0; e < bpb * 2; ++e) {
                    // The octave lift falls on the third of every four half-beats, where the
                    // pattern picks the top note. The figure runs low, middle, high plus an
                    // octave, middle.
                    const int m = triad[static_cast<std::size_t>(pattern[e % 8])] + (e % 4 == 2 ? 12 : 0);
                    AddNote(dry, tune.comp, {at(Swung(tune, barStart + e * 0.5)), at(0.45), double(m),
                                             tune.compLevel * (e % 2 ? 0.75 : 1.0)}, rng);
                }
                break;
            }
            case CompStyle::Waltz:
                // Starts at beat 1, leaving the downbeat to the bass.
                for (int b = 1; b < bpb; ++b) playChord(b, 0.7, b == 1 ? 1.0 : 0.85);
                break;
        }

        const int root = BassMidi(tune, chord);
        const double bl = tune.bassLevel;
        switch (tune.bassStyle) {
            case BassStyle::RootFifth:
                AddNote(dry, tune.bass, {at(barStart), at(1.5), double(root), bl}, rng);
                AddNote(dry, tune.bass, {at(barStart + 2.0), at(1.5), double(BassMidi(tune, chord + 4)), bl * 0.85}, rng);
                break;
            case BassStyle::Walking: {
                // Root, third and fifth take the first three beats, and the fourth is an approach
                // note, so this style needs a four-beat bar.
                const int steps[3] = {chord, chord + 2, chord + 4};
                for (int b = 0; b < 3; ++b)
                    AddNote(dry, tune.bass, {at(barStart + b), at(0.85), double(BassMidi(tune, steps[b])), bl * (b ? 0.8 : 1.0)}, rng);
                // Arrives from two semitones above or one below the next root: if that is 41, the
                // approach is 43 or 40. It may fall outside the scale.
                const int approach = BassMidi(tune, nextChord) + (rng.Chance(0.5) ? 2 : -1);
                AddNote(dry, tune.bass, {at(barStart + 3), at(0.8), double(approach), bl * 0.75}, rng);
                break;
            }
            case BassStyle::Waltz:
                AddNote(dry, tune.bass, {at(barStart), at(1.2), double(root), bl}, rng);
                break;
            case BassStyle::Skip:  // root, then a syncopated hop to the fifth
                AddNote(dry, tune.bass, {at(barStart), at(1.2), double(root), bl}, rng);
                AddNote(dry, tune.bass, {at(barStart + 1.5), at(0.4), double(BassMidi(tune, chord + 4)), bl * 0.8}, rng);
                AddNote(dry, tune.bass, {at(barStart + 2.0), at(1.2), double(root), bl * 0.9}, rng);
                AddNote(dry, tune.bass, {at(barStart + 3.5), at(0.4), double(BassMidi(tune, chord + 4)), bl * 0.8}, rng);
                break;
        }

        const double dl = tune.drumLevel;
        auto hit = [&](Drum d, double beatPos, double level) {
            // A random level of 90 to 100% keeps repeated hits from sounding identical.
            AddDrum(dry, d, at(Swung(tune, barStart + beatPos)), level * dl * rng.Range(0.9, 1.0), rng);
        };
        switch (tune.drumStyle) {
            case DrumStyle::Gentle:
                hit(Drum::Kick, 0.0, 1.0);
                hit(Drum::Kick, 2.0, 0.8);
                hit(Drum::Tick, 1.0, 0.35);
                hit(Drum::Tick, 3.0, 0.35);
                for (int e = 0; e < bpb * 2; ++e) hit(Drum::Shaker, e * 0.5, e % 2 ? 0.35 : 0.2);
                break;
            case DrumStyle::Waltz:
                hit(Drum::Kick, 0.0, 0.9);
                hit(Drum::Shaker, 1.0, 0.3);
                hit(Drum::Shaker, 2.0, 0.3);
                break;
            case DrumStyle::Calypso:
                hit(Drum::Kick, 0.0, 1.0);
                hit(Drum::Kick, 1.5, 0.6);
                hit(Drum::Kick, 2.0, 0.8);
                hit(Drum::Tick, 1.0, 0.3);
                hit(Drum::Tick, 2.5, 0.25);
                hit(Drum::Tick, 3.0, 0.3);
                for (int e = 0; e < bpb * 2; ++e) hit(Drum::Shaker, e * 0.5, e % 2 ? 0.3 : 0.18);
                break;
            case DrumStyle::Shuffle:
                hit(Drum::Kick, 0.0, 1.0);
                hit(Drum::Kick, 2.0, 0.8);
                hit(Drum::Snap, 1.0, 0.3);
                hit(Drum::Snap, 3.0, 0.3);
                for (int e = 0; e < bpb * 2; ++e) hit(Drum::Shaker, e * 0.5, e % 2 ? 0.3 : 0.2);
                break;
        }
    }

    // Folding comes before the effects so that ringing notes also feed the reverb and echo at the
    // start of the loop.
    FoldTail(dry, loopLength);
    Reverb room(tune.reverbSize, 0.4);
    Echo echo(tune.echoBeats > 0.0 ? at(tune.echoBeats) : 0.01, 0.35);
    // With echo off, the object still gets a short valid delay, and this zero mix keeps it silent.
    const double echoMix = tune.echoBeats > 0.0 ? tune.echoMix : 0.0;
    ProcessLooped(dry, [&](double x) { return x + tune.reverbMix * room.Process(x) + echoMix * echo.Process(x); });
    // The seam search reaches back one beat, so the loop's start moves by little more than that.
    FinishLoop(dry, tune.lowpassHz, Samples(beat));
    // Keep the tunes about equally loud, whatever their instruments' transients.
    RaiseQuietMix(dry, 0.15, 5.0);
    return dry;
}

}  // namespace synth
