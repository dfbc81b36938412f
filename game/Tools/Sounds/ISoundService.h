#pragma once
// Plays all audio of the game on three fixed channels: music (0), button clicks (1) and game
// effects (2). Sounds are named by GameSounds and looked up in the sound table.
#include "Tools/Sounds/GameSounds.h"

namespace Tools::Sounds {

class ISoundService {
public:
    virtual ~ISoundService() = default;

    // A clip of the music list on channel 0, from the beginning. None does nothing.
    virtual void MusicPlay(GameSounds clip, bool cicle, float volume) = 0;
    // A clip of the button list on channel 1. None does nothing.
    virtual void BtnEffectPlay(GameSounds clip, bool cicle, float volume) = 0;
    // A clip of the game-effect list on channel 2, unless channel 2 is playing a looping clip
    // (a looping effect is only replaced after it was paused or cleared). None does nothing.
    virtual void GameEffectPlay(GameSounds clip, bool cicle, float volume) = 0;
    // Adds `value` channel children under the root, named "Source" + index from 0.
    virtual void CreateObject(int value) = 0;
    virtual void PauseGameEffect() = 0;
    // Resumes channel 2 where it was paused; nothing when it was not paused.
    virtual void StartGameEffect() = 0;
    // Takes the clip off channel 2, which silences it.
    virtual void ClearGameEffect() = 0;
};

}  // namespace Tools::Sounds
