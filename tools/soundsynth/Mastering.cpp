/*
 * Turns raw sound into finished one-shots or loops, in place. Both paths share a DC block and two
 * low-passes; one-shots then get edge fades, while loops are filtered as if already repeating and
 * rotated to a quiet seam. FoldTail or CrossfadeLoop sets a loop's length before that finishing.
 * Peak level comes last, because filtering and fading change it.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"

namespace synth {

void NormalizePeak(Buffer& sound, double peakDb) {
    float peak = 0.0f;
    for (float s : sound) peak = std::max(peak, std::fabs(s));
    // Silence stays silent and avoids a division by zero. Otherwise a peak of 0.5 with a -3 dB
    // target gets a gain of about 1.42.
    if (peak <= 0.0f) return;
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : sound) s *= gain;
}

void RaiseQuietMix(Buffer& sound, double targetRms, double maxGainDb) {
    if (sound.empty()) return;
    NormalizePeak(sound);
    double sum = 0.0;
    for (float s : sound) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(sound.size()));
    if (rms <= 0.0 || rms >= targetRms) return;
    // With a target of 0.15 and a 5 dB limit, an RMS of 0.10 gets a gain of 1.5, but 0.05 would
    // need 3 and is held to about 1.78.
    const double gain = std::min(targetRms / rms, std::pow(10.0, maxGainDb / 20.0));
    const double ceiling = std::pow(10.0, kPeakDb / 20.0);
    const double knee = 0.6 * ceiling;
    for (float& s : sound) {
        const double v = s * gain;
        const double a = std::fabs(v);
        if (a <= knee) {
            s = static_cast<float>(v);
            continue;
        }
        const double over = ceiling - knee;
        // The curve leaves the knee with slope 1, so there is no corner, and it flattens towards
        // the ceiling. A value at the ceiling, 0.708, comes out near 0.64.
        s = static_cast<float>(std::copysign(knee + over * std::tanh((a - knee) / over), v));
    }
    NormalizePeak(sound);
}

void FadeIn(Buffer& sound, double seconds) {
    const std::size_t n = std::min(sound.size(), Samples(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const double a = static_cast<double>(i) / static_cast<double>(n);
        sound[i] *= static_cast<float>(a * a);
    }
}

void FadeOut(Buffer& sound, double seconds) {
    const std::size_t n = std::min(sound.size(), Samples(seconds));
    const std::size_t start = sound.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // The i + 1 makes the final sample exactly zero. For four samples the ramp is 0.75, 0.5,
        // 0.25, 0 before squaring.
        const double a = 1.0 - static_cast<double>(i + 1) / static_cast<double>(n);
        sound[start + i] *= static_cast<float>(a * a);
    }
}

void FinishOneShot(Buffer& sound, const OneShotFinish& finish) {
    OnePoleHighPass dc(18.0);
    Biquad lp1(Biquad::Kind::LowPass, finish.lowpassHz, 0.707);
    OnePoleLowPass lp2(1.5 * finish.lowpassHz);
    for (float& s : sound) s = static_cast<float>(lp2.Process(lp1.Process(dc.Process(s))));
    FadeIn(sound, finish.fadeIn);
    FadeOut(sound, finish.fadeOut);
    NormalizePeak(sound);
}

void FoldTail(Buffer& sound, std::size_t loopLength) {
    if (loopLength == 0) return;
    if (sound.size() < loopLength) sound.resize(loopLength, 0.0f);
    // The modulo lets a tail longer than the loop wrap repeatedly: with a loop of 100, sample 250
    // lands on 50.
    for (std::size_t i = loopLength; i < sound.size(); ++i) sound[i % loopLength] += sound[i];
    sound.resize(loopLength);
}

void CrossfadeLoop(Buffer& sound, std::size_t loopLength, std::size_t fade) {
    fade = std::min(fade, loopLength);
    if (sound.size() < loopLength + fade) sound.resize(loopLength + fade, 0.0f);
    // Equal-power curves: the textures crossfaded here are noisy and uncorrelated.
    for (std::size_t i = 0; i < fade; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const double in = std::sin(0.5 * kPi * t);
        const double out = std::cos(0.5 * kPi * t);
        // The start begins almost entirely as the overhang, which naturally follows the last kept
        // sample, so the wrap continues the texture without a jump.
        sound[i] = static_cast<float>(sound[i] * in + sound[loopLength + i] * out);
    }
    sound.resize(loopLength);
}

void ProcessLooped(Buffer& loop, const std::function<double(double)>& process) {
    // The output is discarded; this pass just charges the filters or reverb with the history they
    // would have on a repeat.
    for (float s : loop) process(s);
    for (float& s : loop) s = static_cast<float>(process(s));
}

namespace {

double Rms(const Buffer& x, std::size_t from, std::size_t count) {
    double sum = 0.0;
    const std::size_t n = x.size();
    for (std::size_t k = 0; k < count; ++k) {
        const double v = x[(from + k) % n];
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1)));
}

}  // namespace

void RotateToQuietSeam(Buffer& loop, std::size_t window) {
    const std::size_t n = loop.size();
    if (n < 4) return;
    window = std::clamp<std::size_t>(window, 1, n - 1);
    const std::size_t span = Samples(0.010);
    float peak = 0.0f;
    for (float s : loop) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;

    // Coarse pass: where do the 10 ms on either side of the seam match in loudness?
    std::size_t best = 0;
    double bestScore = 1e30;
    const std::size_t stride = std::max<std::size_t>(1, Samples(0.002));
    for (std::size_t back = 0; back <= window; back += stride) {
        const std::size_t start = (n - back) % n;
        const double after = Rms(loop, start, span);
        const double before = Rms(loop, (start + n - span) % n, span);
        // Mismatch counts most, and overall loudness a fifth as much. With a peak of 1, sides of
        // 0.3 and 0.3 score 0.12, but 0.05 and 0.1 score 0.08 and win.
        const double score = std::fabs(after - before) / peak + 0.2 * (after + before) / peak;
        if (score < bestScore) {
            bestScore = score;
            best = start;
        }
    }
    // Fine pass: the nearest sign change, so both ends sit at almost zero.
    std::size_t seam = best;
    double bestEdge = 1e30;
    const std::size_t reach = Samples(0.004);
    for (std::size_t d = 0; d <= 2 * reach; ++d) {
        // Adding n before subtracting reach keeps the unsigned index from going below zero when
        // best is near the start.
        const std::size_t i = (best + n + d - reach) % n;
        const double edge = std::fabs(loop[i]) + std::fabs(loop[(i + n - 1) % n]);
        if (edge < bestEdge) {
            bestEdge = edge;
            seam = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(seam), loop.end());
}

void FinishLoop(Buffer& loop, double lowpassHz, std::size_t seamWindow) {
    OnePoleHighPass dc(18.0);
    Biquad lp1(Biquad::Kind::LowPass, lowpassHz, 0.707);
    OnePoleLowPass lp2(1.5 * lowpassHz);
    ProcessLooped(loop, [&](double x) { return lp2.Process(lp1.Process(dc.Process(x))); });
    RotateToQuietSeam(loop, seamWindow);
    NormalizePeak(loop);
}

}  // namespace synth
