#pragma once
// A sound by resource name: "sounds/btn_click" is assets/sounds/btn_click.wav (or .ogg).
// Loaded once and shared by every source that plays it. Long Ogg files (the music) decode on
// a background thread: such a clip knows its length at once and gets its samples a little later.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // The cached clip; nullptr (logged once per name) when no such file exists or it cannot be
    // decoded. Without an audio device a clip still loads, to know its length.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    // Empties the cache (AudioSystem::Shutdown).
    static void ClearCache();

    // Ogg files at least this long decode in the background.
    static constexpr std::uintmax_t kBackgroundFromBytes = 96 * 1024;

    AudioClip(std::string name, Mix_Chunk* chunk, double durationSeconds, bool decoding = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    double DurationSeconds() const { return duration_; }
    // nullptr when silent, failed, or still decoding.
    Mix_Chunk* Chunk() const { return chunk_.load(std::memory_order_acquire); }
    // Its samples are on their way: a source asked to play starts when they arrive.
    bool Decoding() const { return decoding_.load(std::memory_order_acquire); }
    // The background decoder hands over the samples (null, logged, when it failed).
    void FinishDecoding(Mix_Chunk* chunk, const std::string& error);

private:
    std::string name_;
    std::atomic<Mix_Chunk*> chunk_;
    double duration_;
    std::atomic<bool> decoding_;
};

}  // namespace engine
