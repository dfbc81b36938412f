#pragma once
// Internal to the audio module: long sounds (the music) are decoded on a background thread,
// so a scene that starts its music does not spend a frame decoding minutes of Vorbis. The
// clip is usable at once (its length is read from the file); its samples arrive when ready.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip;

namespace AudioDecoder {

// Decodes the whole file into samples, on whichever thread calls it; null with the reason in
// `error`. One load runs at a time: the mixer's decoders keep shared state. The audio device
// must be open.
Mix_Chunk* LoadChunk(const std::string& path, std::string& error);
// Decodes `path` into `clip` in the background. The audio device must be open.
void Decode(std::shared_ptr<AudioClip> clip, std::string path);
// Blocks until every clip pushed so far has its samples (or failed).
void WaitIdle();
// Drops what has not started, finishes what has, and stops the thread (before the device closes).
void Stop();

}  // namespace AudioDecoder
}  // namespace engine
