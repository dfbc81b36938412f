#pragma once
// Mono Ogg Vorbis writing: what the game ships (a tenth of the WAV's size; SDL_mixer decodes
// it). The stream's last granule position is the exact sample count, so loops stay seamless.
#include <string>

#include "Signal.h"

namespace synth {

// Writes `sound` (samples in -1..1, clamped) to `path` at the given Vorbis quality (-0.1..1);
// false when it cannot be encoded or written.
bool WriteOggVorbis(const std::string& path, const Buffer& sound, float quality, int sampleRate = kSampleRate);

}  // namespace synth
