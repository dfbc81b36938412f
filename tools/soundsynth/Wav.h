#pragma once
// 16-bit PCM mono WAV writing.
#include <string>

#include "Signal.h"

namespace synth {

// Writes `sound` (samples in -1..1, clamped) to `path`; false when the file
// cannot be written.
bool WriteWav16(const std::string& path, const Buffer& sound, int sampleRate = kSampleRate);

}  // namespace synth
