#pragma once
// The last stage of every sound: tone, fades, loop seams and peak level.
#include <cstddef>
#include <functional>

#include "Signal.h"

namespace synth {

constexpr double kPeakDb = -3.0;

struct OneShotFinish {
    double lowpassHz = 11000.0;  // soften the harsh top end
    double fadeIn = 0.002;
    double fadeOut = 0.03;
};

// DC block, low-pass, fade in/out, peak-normalise.
void FinishOneShot(Buffer& sound, const OneShotFinish& finish = {});

// Adds whatever rang past `loopLength` back onto the start, as if the loop
// had already played once, then cuts to exactly `loopLength` samples.
void FoldTail(Buffer& sound, std::size_t loopLength);

// Turns `loopLength + fade` samples of a steady texture into a seamless loop of
// `loopLength` samples by crossfading its overhang into the start.
void CrossfadeLoop(Buffer& sound, std::size_t loopLength, std::size_t fade);

// Runs a stateful per-sample process over a loop as it sounds when repeating:
// the loop goes through twice and the second, settled pass is kept.
void ProcessLooped(Buffer& loop, const std::function<double(double)>& process);

// Rotates a loop so that it starts and ends near a zero crossing where the
// loudness on both sides of the seam agrees. Searches the last `window` samples.
void RotateToQuietSeam(Buffer& loop, std::size_t window);

// DC block, low-pass (through the loop), seam rotation, peak-normalise.
void FinishLoop(Buffer& loop, double lowpassHz, std::size_t seamWindow);

// Brings a mix with a few loud transients up towards `targetRms` (by at most
// `maxGainDb`), rounding off the peaks with a soft knee so the peak stays at
// kPeakDb. Memoryless, so a loop's seam stays seamless.
void RaiseQuietMix(Buffer& sound, double targetRms, double maxGainDb);

void NormalizePeak(Buffer& sound, double peakDb = kPeakDb);
void FadeIn(Buffer& sound, double seconds);
void FadeOut(Buffer& sound, double seconds);

}  // namespace synth
