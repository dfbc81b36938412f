#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    bool tried = false;
    bool open = false;
    std::vector<bool> channelInUse;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

bool AudioSystem::EnsureOpen() {
    auto& s = S();
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio", "No audio device: running silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; a missing OGG decoder shows up per clip
    // Closing the device waits for its thread to finish one buffer's sleep. Nobody hears the
    // dummy driver (headless runs), so a short buffer there keeps every exit from waiting.
    const char* driver = SDL_GetCurrentAudioDriver();
    const int frames = driver && SDL_strcmp(driver, "dummy") == 0 ? 128 : 1024;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, frames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Warning("Audio", "No audio device: running silent");
        return false;
    }
    s.open = true;
    s.channelInUse.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), false);
    return true;
}

bool AudioSystem::IsSilent() { return !EnsureOpen(); }

void AudioSystem::Shutdown() {
    auto& s = S();
    if (s.open) {
        Mix_HaltChannel(-1);
        AudioClip::ClearCache();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        AudioClip::ClearCache();
    }
    s = State{};
}

int AudioSystem::AcquireChannel() {
    auto& s = S();
    if (!EnsureOpen()) return -1;
    for (size_t i = 0; i < s.channelInUse.size(); ++i)
        if (!s.channelInUse[i]) {
            s.channelInUse[i] = true;
            return static_cast<int>(i);
        }
    const int channel = static_cast<int>(s.channelInUse.size());
    Mix_AllocateChannels(channel + 1);
    s.channelInUse.push_back(true);
    return channel;
}

void AudioSystem::ReleaseChannel(int channel) {
    auto& s = S();
    if (channel < 0 || static_cast<size_t>(channel) >= s.channelInUse.size()) return;
    if (s.open) Mix_HaltChannel(channel);
    s.channelInUse[static_cast<size_t>(channel)] = false;
}

}  // namespace engine
