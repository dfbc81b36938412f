#pragma once
// A tiny sequencer for cheerful loops in major keys: a chord progression,
// a melody grown from a two-bar motif, bass, chords and soft percussion.
#include <cstdint>
#include <vector>

#include "Instruments.h"
#include "Signal.h"

namespace synth {

enum class CompStyle { Block, Offbeat, Arpeggio, Waltz };
enum class BassStyle { RootFifth, Walking, Waltz, Skip };
enum class DrumStyle { Gentle, Waltz, Calypso, Shuffle };

struct Tune {
    int tonic = 60;          // MIDI note of the key's tonic in the melody octave
    double bpm = 110.0;
    int beatsPerBar = 4;
    // Chord roots as scale degrees (0 = I, 3 = IV, 4 = V, 5 = vi ...), one per
    // bar of the eight-bar phrase; the phrase plays twice.
    std::vector<int> progression{0, 4, 5, 3, 0, 3, 4, 0};
    int turnaround = 4;      // chord of the very last bar, leading back to the top
    // Bar rhythms in beats (negative = rest); the melody picks from these.
    std::vector<std::vector<double>> rhythms;
    std::vector<double> cadenceRhythm;
    Voice lead = Voice::Marimba;
    Voice comp = Voice::Pad;
    Voice bass = Voice::Bass;
    Voice doubling = Voice::Bell;  // an octave above the lead, when doublingLevel > 0
    double leadLevel = 0.5;
    double compLevel = 0.12;
    double bassLevel = 0.35;
    double drumLevel = 0.25;
    double doublingLevel = 0.0;
    CompStyle compStyle = CompStyle::Block;
    BassStyle bassStyle = BassStyle::RootFifth;
    DrumStyle drumStyle = DrumStyle::Gentle;
    double swing = 0.0;      // how late the off-beat eighths fall, in beats
    double reverbSize = 0.7;
    double reverbMix = 0.25;
    double echoBeats = 0.0;  // 0 = no echo
    double echoMix = 0.0;
    double lowpassHz = 9000.0;
};

// Renders a seamless loop of exactly sixteen bars.
Buffer RenderLoopingTune(const Tune& tune, std::uint64_t seed);

}  // namespace synth
