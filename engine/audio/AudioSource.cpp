/*
 * Keeps a logical playback state, measured in game time, beside an optional mixer channel that
 * makes it audible. Play, Pause, UnPause and Stop set the state and touch the mixer just while
 * channel_ is 0 or more, so IsPlaying gives the same answer on a silent machine. When samples are
 * still decoding at Play, Update starts the channel later. A channel is acquired at the first
 * audible start and kept across Stop and Play until OnDestroy or the destructor gives it back.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Component> AudioSource::FromJson(const nlohmann::json& fields) {
    auto source = std::make_unique<AudioSource>();
    if (!fields.is_object()) throw std::runtime_error("AudioSource: fields must be an object");
    if (auto it = fields.find("clip"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("AudioSource: \"clip\" must be a string");
        source->clipName_ = it->get<std::string>();
    }
    if (auto it = fields.find("volume"); it != fields.end()) {
        if (!it->is_number()) throw std::runtime_error("AudioSource: \"volume\" must be a number");
        // Goes through SetVolume so a template value out of range is clamped: 1.5 is stored as 1.
        source->SetVolume(it->get<float>());
    }
    if (auto it = fields.find("loop"); it != fields.end()) {
        if (!it->is_boolean()) throw std::runtime_error("AudioSource: \"loop\" must be true or false");
        source->loop_ = it->get<bool>();
    }
    return source;
}

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::ReleaseChannel() {
    if (channel_ >= 0) AudioSystem::ReleaseChannel(channel_);
    // Forgetting the number makes a second call do nothing, so the destructor running after
    // OnDestroy cannot release a channel another source has acquired since.
    channel_ = -1;
}

void AudioSource::SetClip(const std::string& name) {
    if (name == clipName_) return;
    Stop();
    clipName_ = name;
    clip_.reset();
}

void AudioSource::SetVolume(float volume) {
    // NaN is replaced first because std::clamp would hand it back unchanged.
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (channel_ >= 0) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || clip_->Name() != clipName_) clip_ = AudioClip::Load(clipName_);
    if (!clip_) return;
    state_ = State::Playing;
    // A snapshot, so SetLoop during playback does not change how this run ends.
    playingLoop_ = loop_;
    resumedAt_ = Time::time;
    elapsedBefore_ = 0;
    if (clip_->Chunk())
        StartChannel();
    else
        waitingForSamples_ = clip_->Decoding();
}

void AudioSource::StartChannel() {
    if (channel_ < 0) channel_ = AudioSystem::AcquireChannel();
    // Without a channel the state stays Playing and game time still runs the clip out.
    if (channel_ < 0) return;
    Mix_Volume(channel_, MixVolume(volume_));
    Mix_PlayChannel(channel_, clip_->Chunk(), playingLoop_ ? -1 : 0);
    // Covers a Pause made while the samples were decoding; UnPause then resumes the channel.
    if (state_ == State::Paused) Mix_Pause(channel_);
}

void AudioSource::Update(float) {
    // The music a scene started while its samples were decoding joins in when they arrive
    // (from its beginning: a fraction of a second late), unless its time is already over.
    if (!waitingForSamples_ || !clip_ || clip_->Decoding()) return;
    waitingForSamples_ = false;
    if (clip_->Chunk() && state_ != State::Stopped && (playingLoop_ || Elapsed() < clip_->DurationSeconds()))
        StartChannel();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    // Must come before the state change, as Elapsed adds the running span just while Playing.
    // Played at 10, paused at 12, resumed at 20: at 21 it gives 2 + 1 = 3.
    elapsedBefore_ = Elapsed();
    state_ = State::Paused;
    if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    resumedAt_ = Time::time;
    if (channel_ >= 0) Mix_Resume(channel_);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    waitingForSamples_ = false;
    elapsedBefore_ = 0;
    if (channel_ >= 0) Mix_HaltChannel(channel_);
}

double AudioSource::Elapsed() const {
    return state_ == State::Playing ? elapsedBefore_ + (Time::time - resumedAt_) : elapsedBefore_;
}

bool AudioSource::IsPlaying() const {
    if (state_ != State::Playing || !clip_) return false;
    return playingLoop_ || Elapsed() < clip_->DurationSeconds();
}

void AudioSource::OnActiveChanged(bool activeAndEnabled) {
    // A source on a hidden object falls quiet.
    if (!activeAndEnabled) Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    ReleaseChannel();
}

// The copy starts stopped and without a channel; sharing the number would let either source halt
// the other.
std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->clipName_ = clipName_;
    copy->volume_ = volume_;
    copy->loop_ = loop_;
    return copy;
}

}  // namespace engine
