/*
 * Checks the two-way mapping between sound values and their names, which the sound table relies on
 * when it is read from text. One test walks the whole list and turns each value into a name and
 * back, and the others probe similar names and bad input.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tools/Sounds/GameSounds.h"

using Tools::Sounds::AllGameSounds;
using Tools::Sounds::GameSounds;
using Tools::Sounds::GameSoundsFromName;
using Tools::Sounds::GameSoundsName;

TEST(GameSounds, EveryValueHasAUniqueNameThatMapsBack) {
    std::set<std::string> seen;
    // Follows the list from 0 upwards, so a gap, a repeat or a swapped pair shows at the first
    // value out of place.
    int expected = 0;
    for (GameSounds sound : AllGameSounds()) {
        EXPECT_EQ(static_cast<int>(sound), expected++) << "values are listed in order without gaps";
        const std::string name(GameSoundsName(sound));
        ASSERT_FALSE(name.empty()) << static_cast<int>(sound);
        // insert reports false in second when the name was already there.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(GameSoundsFromName(name), sound) << name;
    }
    EXPECT_EQ(AllGameSounds().front(), GameSounds::None);
    EXPECT_EQ(AllGameSounds().back(), GameSounds::PeelingBanana);
}

TEST(GameSounds, NamesThatAreEasyToConfuseStayDistinct) {
    // The sound table is written by hand; these pairs differ by one character or a digit.
    const struct {
        const char* name;
        GameSounds value;
    } cases[] = {
        {"Water", GameSounds::Water},           {"WaterLong", GameSounds::WaterLong},
        {"DoughPour", GameSounds::DoughPour},   {"DoughPour1", GameSounds::DoughPour1},
        {"Spoon", GameSounds::Spoon},           {"MixSpoon", GameSounds::MixSpoon},
        {"GamePlayMusicFive", GameSounds::GamePlayMusicFive},
        {"GamePlayMusicFourth", GameSounds::GamePlayMusicFourth},
    };
    for (const auto& c : cases) EXPECT_EQ(GameSoundsFromName(c.name), c.value) << c.name;
}

TEST(GameSounds, UnknownNamesAndNumbersAreRejected) {
    // The match is exact: case, a trailing space, a prefix or a line break each make a name
    // unknown, and the answer is an empty optional.
    for (const char* name : {"", "none", "water", "Water ", "GameSounds.Water", "DoughPour2", "BtnClick\n"})
        EXPECT_FALSE(GameSoundsFromName(name).has_value()) << '"' << name << '"';
    EXPECT_TRUE(GameSoundsName(static_cast<GameSounds>(-1)).empty());
    // Numbers outside the list give an empty name. Adding sounds until one takes the value 33
    // makes this check fail, so the number has to move along with the list.
    EXPECT_TRUE(GameSoundsName(static_cast<GameSounds>(33)).empty());
}
