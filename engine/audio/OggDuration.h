#pragma once
// The length of an Ogg Vorbis file from its headers alone (no decoder, no audio device):
// the last page's granule position is the stream's sample count. Used when the game runs
// silent, so sounds still last as long as they would be heard.
#include <string>

namespace engine {

// Seconds, or 0 when the file is not a readable Ogg Vorbis stream.
double OggVorbisSeconds(const std::string& path);

}  // namespace engine
