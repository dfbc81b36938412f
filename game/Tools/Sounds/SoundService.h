#pragma once
// The three channels are audio sources on children "Source0..2" of a node "AudioManager"
// that survives scene loads. Each call reuses its channel; nothing is allocated per sound.
#include <memory>

#include "Tools/Sounds/IAudioManagerSelect.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/scene/Node.h"

namespace engine {
class AudioSource;
}

namespace Tools::Sounds {

class SoundService : public ISoundService {
public:
    using Interfaces = engine::di::InterfaceList<ISoundService>;
    static constexpr int kMusicChannel = 0;
    static constexpr int kButtonChannel = 1;
    static constexpr int kGameEffectChannel = 2;

    // `parent` is where the root goes, normally SceneManager::PersistentRoot(canvas); without
    // one the root stays detached (the service owns it, the sources still play).
    explicit SoundService(std::shared_ptr<IAudioManagerSelect> sounds, engine::Node* parent = nullptr);
    ~SoundService() override;
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    void MusicPlay(GameSounds clip, bool cicle, float volume) override;
    void BtnEffectPlay(GameSounds clip, bool cicle, float volume) override;
    void GameEffectPlay(GameSounds clip, bool cicle, float volume) override;
    void CreateObject(int value) override;
    void PauseGameEffect() override;
    void StartGameEffect() override;
    void ClearGameEffect() override;

    // The "AudioManager" node, and the source of a channel (null when there is no such child).
    engine::Node& Root() const { return *_container; }
    engine::AudioSource* Channel(int index) const;

private:
    enum class List { Sounds, BtnEffects, GameEffects };
    void PlayOn(int channel, List list, GameSounds clip, bool cicle, float volume);

    std::shared_ptr<IAudioManagerSelect> _sounds;
    engine::NodePtr _container;
};

}  // namespace Tools::Sounds
