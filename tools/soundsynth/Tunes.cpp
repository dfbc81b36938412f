/*
 * Builds the splash jingle note by note and describes the seven loops as data. Each loop function
 * fills a Tune and passes it with the seed to RenderLoopingTune; fields it doesn't set keep the
 * defaults from Music.h. The jingle instead places its own notes, then adds reverb, trims, fades
 * and finishes the buffer in that order.
 */
#include "Tunes.h"

#include "Instruments.h"
#include "Mastering.h"
#include "Music.h"
#include "Reverb.h"

namespace synth {
namespace {

// Each row fills one four-beat bar, for example 1.5 + 0.5 + 1 + 1. A new row must do the same,
// counting rests by their absolute length.
const std::vector<std::vector<double>> kFourFour{
    {1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 0.5, 0.5, 2}, {1, 1, 0.5, 0.5, 1}, {1.5, 0.5, 1, 1}};
const std::vector<std::vector<double>> kBouncy{
    {0.5, 0.5, 1, 0.5, 0.5, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 0.5, 0.5, 1, 1}, {1, -0.5, 0.5, 1, 1}};
// Rows for three-beat bars, so they fit only a tune whose beatsPerBar is 3.
const std::vector<std::vector<double>> kThreeFour{{1, 1, 1}, {2, 1}, {1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}};

}  // namespace

Buffer SplashJingle(std::uint64_t seed) {
    // A rising sparkle that settles on a warm C major chord, done in under 4 s.
    Rng rng(seed);
    Buffer out(Samples(3.8), 0.0f);
    const int rise[] = {67, 72, 76, 79, 84};
    // Five notes start 0.16 s apart, from 0.05 s to 0.69 s, each a little stronger than the last
    // and shadowed by a faint bell an octave higher 0.04 s later. The run is over before the chord
    // enters at 0.9 s.
    for (int i = 0; i < 5; ++i) {
        const double t = 0.05 + 0.16 * i;
        AddNote(out, Voice::Celesta, {t, 0.5, double(rise[i]), 0.55 + 0.05 * i}, rng);
        AddNote(out, Voice::Bell, {t + 0.04, 0.3, double(rise[i] + 12), 0.12}, rng);
    }
    const double chordAt = 0.9;
    for (int m : {72, 76, 79, 84}) AddNote(out, Voice::Celesta, {chordAt, 1.8, double(m), 0.4}, rng);
    for (int m : {60, 64, 67}) AddNote(out, Voice::Pad, {chordAt, 1.9, double(m), 0.22}, rng);
    AddNote(out, Voice::Bass, {chordAt, 1.6, 48.0, 0.45}, rng);
    AddDrum(out, Drum::Kick, chordAt, 0.5, rng);
    // Stepping by 7 modulo 12 scatters the pitches without repeats, and every third one jumps an
    // octave: 96, 91, 86, 105 and so on, from 1.1 s to 2.46 s.
    for (int i = 0; i < 9; ++i)  // twinkles over the held chord
        AddNote(out, Voice::Bell, {chordAt + 0.2 + 0.17 * i, 0.2, double(84 + (i * 7) % 12 + (i % 3 == 0 ? 12 : 0)), 0.08}, rng);
    Reverb room(0.75, 0.35);
    // The dry sample stays at full level and the room is added at 30 percent.
    for (float& s : out) s = static_cast<float>(s + 0.3 * room.Process(s));
    // Notes ringing past the end can have grown the buffer, so it is cut back to 3.8 s before the
    // fade; cutting afterwards could chop off part of the fade.
    out.resize(Samples(3.8));
    FadeOut(out, 0.9);
    FinishOneShot(out, {9500.0, 0.002, 0.05});
    return out;
}

// The degrees read F, C, Dm, B flat, F, B flat, C, F. The default turnaround of 4 puts C in the
// very last bar instead of F, which pulls back to the opening chord.
Buffer MenuTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 65;  // F major
    t.bpm = 112;
    t.progression = {0, 4, 5, 3, 0, 3, 4, 0};
    t.rhythms = kFourFour;
    t.cadenceRhythm = {1, 1, 2};
    t.lead = Voice::Marimba;
    t.leadLevel = 0.6;
    t.comp = Voice::Pad;
    t.compLevel = 0.1;
    t.compStyle = CompStyle::Block;
    t.doubling = Voice::Celesta;
    t.doublingLevel = 0.18;
    t.bassStyle = BassStyle::RootFifth;
    t.drumStyle = DrumStyle::Gentle;
    return RenderLoopingTune(t, seed);
}

// Lead and accompaniment share the Pluck voice, so the gap between levels 0.7 and 0.14 is what
// keeps the melody in front.
Buffer PizzaTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 67;  // G major, mandolin-ish plucks
    t.bpm = 126;
    t.progression = {0, 3, 4, 0, 5, 1, 4, 0};
    t.rhythms = kBouncy;
    t.cadenceRhythm = {1, 1, 2};
    t.lead = Voice::Pluck;
    t.leadLevel = 0.7;
    t.comp = Voice::Pluck;
    t.compLevel = 0.14;
    t.compStyle = CompStyle::Arpeggio;
    t.bassStyle = BassStyle::Walking;
    t.bassLevel = 0.3;
    t.drumStyle = DrumStyle::Gentle;
    t.drumLevel = 0.2;
    t.reverbMix = 0.2;
    return RenderLoopingTune(t, seed);
}

Buffer CakeTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 62;  // D major waltz on a music box
    t.bpm = 138;
    t.beatsPerBar = 3;
    t.progression = {0, 0, 3, 4, 0, 5, 1, 4};
    t.turnaround = 4;
    t.rhythms = kThreeFour;
    // A two-beat note and a one-beat rest: the negative length still counts towards the three
    // beats of the bar.
    t.cadenceRhythm = {2, -1};
    t.lead = Voice::MusicBox;
    t.leadLevel = 0.6;
    t.comp = Voice::Celesta;
    t.compLevel = 0.09;
    t.compStyle = CompStyle::Waltz;
    t.bassStyle = BassStyle::Waltz;
    t.bassLevel = 0.32;
    t.drumStyle = DrumStyle::Waltz;
    t.drumLevel = 0.18;
    t.reverbMix = 0.3;
    t.reverbSize = 0.8;
    return RenderLoopingTune(t, seed);
}

Buffer IceCreamTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 69;  // A major, airy flute over a harp-like arpeggio
    t.bpm = 100;
    t.progression = {0, 2, 3, 4, 0, 5, 3, 4};
    t.turnaround = 4;
    // Its own longer-breathed rows, still four beats each: beatsPerBar stays 4 although the drum
    // style is Waltz.
    t.rhythms = {{1.5, 0.5, 2}, {1, 1, 1, 1}, {0.5, 0.5, 1, 2}, {2, 1, 1}};
    t.cadenceRhythm = {1, 3};
    t.lead = Voice::Flute;
    t.leadLevel = 0.45;
    t.doubling = Voice::Bell;
    t.doublingLevel = 0.12;
    t.comp = Voice::Celesta;
    t.compLevel = 0.1;
    t.compStyle = CompStyle::Arpeggio;
    t.bassStyle = BassStyle::RootFifth;
    t.bassLevel = 0.28;
    t.drumStyle = DrumStyle::Waltz;  // only a light pulse: kick and two shakes
    t.drumLevel = 0.15;
    t.reverbMix = 0.32;
    t.reverbSize = 0.85;
    // At 100 bpm a beat lasts 0.6 s, so the echo comes 0.45 s later, between the eighths.
    t.echoBeats = 0.75;
    t.echoMix = 0.18;
    return RenderLoopingTune(t, seed);
}

Buffer CocktailTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 70;  // B-flat major, steel drums and a calypso beat
    t.bpm = 116;
    // The same four-bar turn, B flat, E flat, F, B flat, is played twice within the phrase.
    t.progression = {0, 3, 4, 0, 0, 3, 4, 0};
    t.rhythms = kBouncy;
    t.cadenceRhythm = {1, 0.5, 0.5, 2};
    t.lead = Voice::SteelDrum;
    t.leadLevel = 0.55;
    t.comp = Voice::SteelDrum;
    t.compLevel = 0.09;
    t.compStyle = CompStyle::Offbeat;
    t.bassStyle = BassStyle::Skip;
    t.bassLevel = 0.33;
    t.drumStyle = DrumStyle::Calypso;
    t.drumLevel = 0.25;
    t.reverbMix = 0.2;
    return RenderLoopingTune(t, seed);
}

Buffer BurgerTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 63;  // E-flat major, a soft square-wave lead
    t.bpm = 128;
    t.progression = {0, 5, 1, 4, 0, 5, 3, 4};
    t.turnaround = 4;
    t.rhythms = kBouncy;
    t.cadenceRhythm = {1, 1, 2};
    t.lead = Voice::SoftSquare;
    t.leadLevel = 0.42;
    t.comp = Voice::Marimba;
    t.compLevel = 0.12;
    t.compStyle = CompStyle::Offbeat;
    t.bassStyle = BassStyle::RootFifth;
    t.bassLevel = 0.36;
    t.drumStyle = DrumStyle::Gentle;
    t.drumLevel = 0.27;
    t.reverbMix = 0.18;
    // Half a beat at 128 bpm is about 0.23 s, so repeats land on the eighth-note grid.
    t.echoBeats = 0.5;
    t.echoMix = 0.12;
    t.lowpassHz = 7500.0;
    return RenderLoopingTune(t, seed);
}

Buffer HotDogTune(std::uint64_t seed) {
    Tune t;
    t.tonic = 64;  // E major, kalimba with a light shuffle
    t.bpm = 104;
    t.progression = {0, 3, 0, 4, 5, 3, 4, 0};
    t.rhythms = kFourFour;
    t.cadenceRhythm = {1.5, 0.5, 2};
    t.lead = Voice::Kalimba;
    t.leadLevel = 0.65;
    t.doubling = Voice::MusicBox;
    t.doublingLevel = 0.1;
    t.comp = Voice::Pad;
    t.compLevel = 0.1;
    t.compStyle = CompStyle::Block;
    t.bassStyle = BassStyle::Walking;
    t.bassLevel = 0.32;
    t.drumStyle = DrumStyle::Shuffle;
    t.drumLevel = 0.22;
    // Off-beat eighths move from 0.5 to 0.66 of the beat, close to a triplet feel; at 104 bpm that
    // is about 0.09 s late.
    t.swing = 0.16;
    t.reverbMix = 0.25;
    return RenderLoopingTune(t, seed);
}

}  // namespace synth
