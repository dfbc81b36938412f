#pragma once
// Shared basics of the synthesizer: one fixed sample rate, mono float buffers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline std::size_t Samples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

// Adds `value` at `index`, growing the buffer when a note rings past its end.
inline void AddAt(Buffer& out, std::size_t index, float value) {
    if (index >= out.size()) out.resize(index + 1, 0.0f);
    out[index] += value;
}

inline double MidiToHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

}  // namespace synth
