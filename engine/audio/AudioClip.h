#pragma once
// A sound by resource name: "sounds/btn_click" is assets/sounds/btn_click.wav (or .ogg).
// Loaded once and shared by every source that plays it.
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

    AudioClip(std::string name, Mix_Chunk* chunk, double durationSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    double DurationSeconds() const { return duration_; }
    // nullptr when silent.
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    double duration_;
};

}  // namespace engine
