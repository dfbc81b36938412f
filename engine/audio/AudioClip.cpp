/*
 * Resolves a sound name to a shared clip through one cache, and picks between decoding at once,
 * decoding in the background, and a silent clip that has only a length. A background clip is
 * cached while its samples are still pending, and the decoder thread later fills that same object
 * through FinishDecoding. That is why the chunk and the decoding flag are atomic.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggDuration.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}
// Called once per name: the failure is cached.
void Report(const std::string& name, const std::string& what) { Log::Warning("Audio", "Sound " + name + ": " + what); }

// 176400 bytes of 16-bit stereo at 44100 Hz make 4-byte frames, 44100 of them, so 1 second.
double BytesToSeconds(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frequency <= 0 || frameBytes <= 0) return 0;
    return static_cast<double>(bytes) / frameBytes / frequency;
}

// Without a device the mixer cannot decode, but SDL reads a WAV's length on its own.
double SilentWavDuration(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return 0;
    SDL_FreeWAV(buffer);
    return BytesToSeconds(length, spec.freq, spec.format, spec.channels);
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double durationSeconds, bool decoding)
    : name_(std::move(name)), chunk_(chunk), duration_(durationSeconds), decoding_(decoding) {}

AudioClip::~AudioClip() {
    if (Mix_Chunk* chunk = chunk_.load()) Mix_FreeChunk(chunk);
}

void AudioClip::FinishDecoding(Mix_Chunk* chunk, const std::string& error) {
    if (!chunk) Report(name_, "cannot be decoded: " + error);
    // The chunk is stored before the flag drops, so a reader that sees Decoding() false and then
    // asks for Chunk() gets the final result, not a null that is still pending.
    chunk_.store(chunk, std::memory_order_release);
    decoding_.store(false, std::memory_order_release);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Failures are cached too (as nullptr): a missing sound played every frame reads no disk.
    auto remember = [&](std::shared_ptr<const AudioClip> clip) {
        cache.emplace(name, clip);
        return clip;
    };

    std::string path;
    bool isWav = false;
    // The .wav wins when both files exist.
    if (Resources::Exists(name + ".wav")) {
        path = Resources::Path(name + ".wav");
        isWav = true;
    } else if (Resources::Exists(name + ".ogg")) {
        path = Resources::Path(name + ".ogg");
    } else {
        Report(name, "no .wav or .ogg file");
        return remember(nullptr);
    }

    std::shared_ptr<const AudioClip> clip;
    std::error_code ec;
    // On error file_size returns the largest possible value, which would pass the size test, so ec
    // is checked after it.
    if (!isWav && AudioSystem::EnsureOpen() && std::filesystem::file_size(path, ec) >= kBackgroundFromBytes && !ec) {
        auto decoding = std::make_shared<AudioClip>(name, nullptr, OggVorbisSeconds(path), true);
        AudioDecoder::Decode(decoding, path);
        return remember(decoding);
    }
    if (AudioSystem::EnsureOpen()) {
        std::string error;
        Mix_Chunk* chunk = AudioDecoder::LoadChunk(path, error);
        if (!chunk) {
            Report(name, "cannot be decoded: " + error);
            return remember(nullptr);
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The mixer converts samples to the device's format on loading, so the byte count has to
        // be divided by the device's spec, not the file's.
        Mix_QuerySpec(&frequency, &format, &channels);
        clip = std::make_shared<AudioClip>(name, chunk, BytesToSeconds(chunk->alen, frequency, format, channels));
    } else {
        // Silent: the length still comes from the file, so a sound "plays" as long as it would.
        clip = std::make_shared<AudioClip>(name, nullptr, isWav ? SilentWavDuration(path) : OggVorbisSeconds(path));
    }
    return remember(clip);
}

void AudioClip::ClearCache() {
    // Joins the decoder thread and settles its queued clips before the cache lets go of them.
    // Clips still held elsewhere outlive the clearing.
    AudioDecoder::Stop();
    Cache().clear();
}

}  // namespace engine
