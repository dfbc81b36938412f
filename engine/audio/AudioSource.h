#pragma once
// Plays one clip on its own mixer channel: clip, volume, loop, play, pause, resume, stop.
//
// IsPlaying follows game time (Time::time), not the sound card: a clip that is not looping
// counts as playing for its length of game time. So the game behaves the same with or without
// an audio device, and headless runs that go faster than real time stay reproducible.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;
    // Template fields: "clip" (resource name), "volume" (0..1), "loop". Throws
    // std::runtime_error naming the field when one has the wrong type.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

    // Changing the clip stops the source; an empty name leaves it without a clip.
    void SetClip(const std::string& name);
    const std::string& Clip() const { return clipName_; }
    // 0..1 (clamped); applies at once, also while playing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Applies from the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    // From the beginning, replacing whatever played. Without a clip (or with a missing one)
    // nothing plays.
    void Play();
    void Pause();
    // Continues where Pause left off; does nothing unless paused.
    void UnPause();
    void Resume() { UnPause(); }
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }

    void Update(float deltaTime) override;
    void OnActiveChanged(bool activeAndEnabled) override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override;

private:
    enum class State { Stopped, Playing, Paused };
    double Elapsed() const;
    void ReleaseChannel();
    void StartChannel();

    std::string clipName_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playingLoop_ = false;  // the loop flag of the current playback
    State state_ = State::Stopped;
    int channel_ = -1;
    bool waitingForSamples_ = false;  // playing in game time; the clip is still decoding
    double resumedAt_ = 0;      // game time of the last Play/UnPause
    double elapsedBefore_ = 0;  // played time before the last pause
};

}  // namespace engine
