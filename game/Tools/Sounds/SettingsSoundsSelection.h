#pragma once
// The three lists of the sound table (music, button effects, game effects) and their lookups.
//
// The dictionaries are built on the first lookup of any kind, from the lists in list order.
// A sound missing from its list, or listed twice in one list, is an authoring error in the
// table: the lookup throws SoundTableError naming the list and the sound.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tools/Sounds/SoundWrapper.h"

namespace Tools::Sounds {

class SoundTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsSoundsSelection {
public:
    std::vector<SoundWrapper> soundsClip;
    std::vector<SoundWrapper> btnEffectClip;
    std::vector<SoundWrapper> gameEffectClip;

    // {"soundsClip": [{"sound": "SplashMusic", "audio": "sounds/music_splash"}, ...],
    //  "btnEffectClip": [...], "gameEffectClip": [...]}. A missing list is empty. Throws
    // SoundTableError for an unknown sound name or a row of the wrong shape.
    static SettingsSoundsSelection FromJson(const nlohmann::json& table);

    // Clip resource names.
    const std::string& GetSoundClip(GameSounds sound);
    const std::string& GetBtnEffectClip(GameSounds sound);
    const std::string& GetGameEffectClip(GameSounds sound);

private:
    struct Lookup {
        bool built = false;
        std::map<GameSounds, std::string> clips;
        std::set<GameSounds> duplicated;
    };
    void Init();
    static void Build(const std::vector<SoundWrapper>& list, Lookup& lookup);
    static const std::string& Get(const Lookup& lookup, const char* listName, GameSounds sound);

    Lookup sounds_;
    Lookup btnEffects_;
    Lookup gameEffects_;
};

}  // namespace Tools::Sounds
