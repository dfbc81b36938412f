#pragma once
// Every sound the game can ask for. The values are stable: the sound table
// asset names them by these names.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tools::Sounds {

enum class GameSounds : std::int32_t {
    None = 0,
    SplashMusic = 1,
    MainMenuMusic = 2,
    GamePlayMusicFirst = 3,
    GamePlayMusicSecond = 4,
    GamePlayMusicThird = 5,
    GamePlayMusicFourth = 6,
    GamePlayMusicFive = 7,
    GamePlayMusicSix = 8,
    BtnClick = 9,
    Water = 10,
    Oil = 11,
    Sugar = 12,
    Shiver = 13,
    WaterLong = 14,
    Spoon = 15,
    MixSpoon = 16,
    Rolling = 17,
    Sauce = 18,
    Baking = 19,
    Happy = 20,
    Finish = 21,
    Eggs = 22,
    Katana = 23,
    DoughPour = 24,
    Cream = 25,
    PutDough = 26,
    Blender = 27,
    ClearFruit = 28,
    Knife = 29,
    Fry = 30,
    DoughPour1 = 31,
    PeelingBanana = 32,
};

inline constexpr int kGameSoundsCount = 33;

// All values in order, None first.
const std::array<GameSounds, kGameSoundsCount>& AllGameSounds();

// The value's name as written in code ("WaterLong"); empty for a number
// outside the enumeration.
std::string_view GameSoundsName(GameSounds sound);

// The value named `name` (exact, case-sensitive); nothing for an unknown name.
std::optional<GameSounds> GameSoundsFromName(std::string_view name);

}  // namespace Tools::Sounds
