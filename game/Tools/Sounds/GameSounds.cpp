/*
 * Converts between sound values and their names through one constant table indexed by the enum's
 * number. This relies on the values running from 0 without gaps.
 */
#include "Tools/Sounds/GameSounds.h"

namespace Tools::Sounds {
namespace {

// Each position must equal the enum value: "Water" is at index 10 because Water = 10. The array
// size rejects a surplus name at compile time, but a missing one compiles and shifts the names
// after it.
constexpr std::array<std::string_view, kGameSoundsCount> kNames = {
    "None",
    "SplashMusic",
    "MainMenuMusic",
    "GamePlayMusicFirst",
    "GamePlayMusicSecond",
    "GamePlayMusicThird",
    "GamePlayMusicFourth",
    "GamePlayMusicFive",
    "GamePlayMusicSix",
    "BtnClick",
    "Water",
    "Oil",
    "Sugar",
    "Shiver",
    "WaterLong",
    "Spoon",
    "MixSpoon",
    "Rolling",
    "Sauce",
    "Baking",
    "Happy",
    "Finish",
    "Eggs",
    "Katana",
    "DoughPour",
    "Cream",
    "PutDough",
    "Blender",
    "ClearFruit",
    "Knife",
    "Fry",
    "DoughPour1",
    "PeelingBanana",
};

constexpr std::array<GameSounds, kGameSoundsCount> MakeAll() {
    std::array<GameSounds, kGameSoundsCount> all{};
    for (int i = 0; i < kGameSoundsCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<GameSounds>(i);
    return all;
}

constexpr std::array<GameSounds, kGameSoundsCount> kAll = MakeAll();

}  // namespace

const std::array<GameSounds, kGameSoundsCount>& AllGameSounds() { return kAll; }

std::string_view GameSoundsName(GameSounds sound) {
    const auto index = static_cast<std::int32_t>(sound);
    // A cast can put any number into the enum, so the range is checked before indexing.
    if (index < 0 || index >= kGameSoundsCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<GameSounds> GameSoundsFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<GameSounds>(i);
    return std::nullopt;
}

}  // namespace Tools::Sounds
