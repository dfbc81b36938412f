#pragma once
// Pitched voices and soft percussion. Each adds itself into a buffer at a
// start time and may ring past the end (the buffer grows).
#include "Random.h"
#include "Signal.h"

namespace synth {

enum class Voice {
    Marimba,
    Celesta,
    MusicBox,
    Kalimba,
    SteelDrum,
    Bell,
    Pluck,
    Flute,
    SoftSquare,
    Bass,
    Pad,
    Brass,
};

struct Note {
    double start = 0.0;   // seconds
    double length = 0.5;  // seconds the key is held
    double midi = 60.0;
    double velocity = 1.0;
};

void AddNote(Buffer& out, Voice voice, const Note& note, Rng& rng);

enum class Drum { Kick, Shaker, Tick, Snap };

void AddDrum(Buffer& out, Drum drum, double start, double velocity, Rng& rng);

}  // namespace synth
