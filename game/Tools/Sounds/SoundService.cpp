/*
 * Plays sounds on three long-lived audio sources, one each for music, buttons and game effects. A
 * play call picks its channel and the list to look in, and PlayOn turns the sound's id into a clip
 * name through the shared table before it touches the source. The sources are created once in the
 * constructor as children of one node and are found again by position, so child order decides
 * which channel is which. A looping game effect holds its channel against later effects.
 */
#include "Tools/Sounds/SoundService.h"

#include <string>

#include "Tools/Sounds/SettingsSoundsSelection.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace Tools::Sounds {

SoundService::SoundService(std::shared_ptr<IAudioManagerSelect> sounds, engine::Node* parent)
    : _sounds(std::move(sounds)), _container(engine::Node::Create("AudioManager")) {
    _container->survivesSceneLoad = true;
    if (parent) parent->AddChild(_container);
    // Three matches the highest channel constant, kGameEffectChannel = 2. With fewer children the
    // calls on the last channel would find no source and do nothing.
    CreateObject(3);
}

SoundService::~SoundService() {
    for (int i = 0; i < static_cast<int>(_container->ChildCount()); ++i)
        if (auto* source = Channel(i)) source->Stop();
    // Only a living parent still holds the root; a parent torn down first (at exit) leaves a
    // stale parent pointer behind that must not be followed.
    if (_container.use_count() > 1) _container->SetParent(nullptr);
}

// Names restart at "Source0" on each call, so a later call adds children whose names repeat
// earlier ones.
void SoundService::CreateObject(int value) {
    for (int i = 0; i < value; ++i) {
        auto child = engine::Node::Create("Source" + std::to_string(i));
        child->AddComponent<engine::AudioSource>();
        _container->AddChild(child);
    }
}

engine::AudioSource* SoundService::Channel(int index) const {
    // Must come before the cast: -1 as a size_t would turn into a huge index.
    if (index < 0) return nullptr;
    engine::Node* child = _container->Child(static_cast<size_t>(index));
    return child ? child->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundService::PlayOn(int channel, List list, GameSounds clip, bool cicle, float volume) {
    engine::AudioSource* source = Channel(channel);
    if (!source || !_sounds) return;
    // Filled before the source is changed, so a lookup that throws leaves volume, loop flag and
    // clip as they were.
    std::string name;
    try {
        auto& table = _sounds->SettingsSound();
        name = list == List::Sounds       ? table.GetSoundClip(clip)
               : list == List::BtnEffects ? table.GetBtnEffectClip(clip)
                                          : table.GetGameEffectClip(clip);
    } catch (const SoundTableError& e) {
        // An authoring error in the table: report it, and keep the channel as it was rather
        // than end a child's game over a missing sound.
        engine::Log::Error("SoundService", e.what());
        return;
    }
    source->SetVolume(volume);
    source->SetLoop(cicle);
    source->SetClip(name);
    source->Play();
}

void SoundService::MusicPlay(GameSounds clip, bool cicle, float volume) {
    if (clip == GameSounds::None) return;
    PlayOn(kMusicChannel, List::Sounds, clip, cicle, volume);
}

void SoundService::BtnEffectPlay(GameSounds clip, bool cicle, float volume) {
    if (clip == GameSounds::None) return;
    PlayOn(kButtonChannel, List::BtnEffects, clip, cicle, volume);
}

void SoundService::GameEffectPlay(GameSounds clip, bool cicle, float volume) {
    if (clip == GameSounds::None) return;
    engine::AudioSource* source = Channel(kGameEffectChannel);
    // Only a playing loop blocks the new effect; a one-shot effect still playing is replaced.
    if (source && source->IsPlaying() && source->Loop()) return;
    PlayOn(kGameEffectChannel, List::GameEffects, clip, cicle, volume);
}

void SoundService::PauseGameEffect() {
    if (auto* source = Channel(kGameEffectChannel)) source->Pause();
}

void SoundService::StartGameEffect() {
    if (auto* source = Channel(kGameEffectChannel)) source->UnPause();
}

void SoundService::ClearGameEffect() {
    if (auto* source = Channel(kGameEffectChannel)) source->SetClip("");
}

}  // namespace Tools::Sounds
