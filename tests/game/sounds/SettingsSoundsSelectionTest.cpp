// Lookups in the sound table: each list answers only for its own sounds; a sound missing
// from its list or listed twice is an error at the lookup; a bad table is refused on load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Tools/Sounds/SettingsSounds.h"
#include "Tools/Sounds/SettingsSoundsSelection.h"

using Tools::Sounds::GameSounds;
using Tools::Sounds::SettingsSounds;
using Tools::Sounds::SettingsSoundsSelection;
using Tools::Sounds::SoundTableError;

namespace {

// A small table with one deliberate fault: Water has two rows. Building it raises no error, since
// the fault counts only when Water is looked up.
SettingsSoundsSelection Table() {
    SettingsSoundsSelection t;
    t.soundsClip = {{GameSounds::SplashMusic, "sounds/music_splash"}, {GameSounds::MainMenuMusic, "sounds/menu"}};
    t.btnEffectClip = {{GameSounds::BtnClick, "sounds/btn_click"}};
    t.gameEffectClip = {{GameSounds::Fry, "sounds/fry"}, {GameSounds::Water, "sounds/water"},
                        {GameSounds::Water, "sounds/water_again"}};
    return t;
}

}  // namespace

TEST(SettingsSoundsSelection, EachListAnswersForItsOwnSounds) {
    auto t = Table();
    EXPECT_EQ(t.GetSoundClip(GameSounds::MainMenuMusic), "sounds/menu");
    EXPECT_EQ(t.GetBtnEffectClip(GameSounds::BtnClick), "sounds/btn_click");
    EXPECT_EQ(t.GetGameEffectClip(GameSounds::Fry), "sounds/fry");
}

TEST(SettingsSoundsSelection, MissingOrDuplicatedSoundIsAnErrorAtTheLookup) {
    struct Case {
        const char* what;
        // A pointer to the getter, so one loop can run the same check on all three lists.
        const std::string& (SettingsSoundsSelection::*get)(GameSounds);
        GameSounds sound;
        // Only part of the message is compared, enough to pin the list and the sound it names.
        const char* messagePart;
    };
    // Value 99 has no name, so its message carries the number instead.
    const Case cases[] = {
        {"click is not music", &SettingsSoundsSelection::GetSoundClip, GameSounds::BtnClick, "soundsClip has no BtnClick"},
        {"music is not a click", &SettingsSoundsSelection::GetBtnEffectClip, GameSounds::SplashMusic,
         "btnEffectClip has no SplashMusic"},
        {"effect not in the table", &SettingsSoundsSelection::GetGameEffectClip, GameSounds::Knife,
         "gameEffectClip has no Knife"},
        {"None is in no list", &SettingsSoundsSelection::GetGameEffectClip, GameSounds::None, "has no None"},
        {"listed twice", &SettingsSoundsSelection::GetGameEffectClip, GameSounds::Water, "Water is listed twice"},
        {"out of range", &SettingsSoundsSelection::GetSoundClip, static_cast<GameSounds>(99), "has no sound 99"},
    };
    for (const auto& c : cases) {
        // A new table for each case, so no case works on dictionaries that an earlier lookup has
        // built.
        auto t = Table();
        try {
            (void)(t.*c.get)(c.sound);
            // Reached only when the lookup returned normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const SoundTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(SettingsSoundsSelection, DuplicateSpoilsOnlyThatSound) {
    auto t = Table();
    // This lookup comes first on purpose: after it has failed, the same object must still answer
    // for Fry, so the duplicate can't have spoiled the building of the dictionary.
    EXPECT_THROW(t.GetGameEffectClip(GameSounds::Water), SoundTableError);
    EXPECT_EQ(t.GetGameEffectClip(GameSounds::Fry), "sounds/fry");
}

TEST(SettingsSoundsSelection, DictionariesAreBuiltOnceFromTheLists) {
    auto t = Table();
    // A lookup in the music list is enough to fix the effect list too, as the row added below
    // shows: one first call builds the dictionaries for all the lists.
    EXPECT_EQ(t.GetSoundClip(GameSounds::SplashMusic), "sounds/music_splash");
    // Rows added after the first lookup are not seen: the dictionaries are built once.
    t.gameEffectClip.push_back({GameSounds::Knife, "sounds/knife"});
    EXPECT_THROW(t.GetGameEffectClip(GameSounds::Knife), SoundTableError);
}

TEST(SettingsSoundsSelection, FromJsonReadsTheThreeListsAndRefusesBadRows) {
    const auto good = nlohmann::json::parse(R"({
        "soundsClip": [{"sound": "SplashMusic", "audio": "sounds/music_splash"}],
        "gameEffectClip": [{"sound": "Fry", "audio": "sounds/fry"}]})");
    auto t = SettingsSoundsSelection::FromJson(good);
    EXPECT_EQ(t.soundsClip.size(), 1u);
    // A list that is absent from the JSON is read as empty and is not an error; its sounds then
    // fail at the lookup.
    EXPECT_TRUE(t.btnEffectClip.empty());
    EXPECT_EQ(t.GetGameEffectClip(GameSounds::Fry), "sounds/fry");

    // In order: the root is no object, a list is no array, the sound name is unknown, the audio
    // path is missing, the sound is a number, and a row is a bare string.
    const char* bad[] = {
        R"([])",
        R"({"soundsClip": {"sound": "SplashMusic"}})",
        R"({"soundsClip": [{"sound": "Splash", "audio": "sounds/x"}]})",
        R"({"btnEffectClip": [{"sound": "BtnClick"}]})",
        R"({"btnEffectClip": [{"sound": 9, "audio": "sounds/x"}]})",
        R"({"gameEffectClip": ["Fry"]})",
    };
    // Each text is valid JSON, so parse succeeds and the exception has to come from FromJson.
    for (const char* text : bad)
        EXPECT_THROW(SettingsSoundsSelection::FromJson(nlohmann::json::parse(text)), SoundTableError) << text;
}

TEST(SettingsSounds, ShippedTableAnswersEveryCallTheGameMakes) {
    auto asset = SettingsSounds::Load();
    // A reference into the asset, so the asset must be kept for as long as the table is used.
    auto& t = asset->SettingsSound();
    // Music is listed by name, so a new music track needs an entry here to be covered.
    for (auto music : {GameSounds::SplashMusic, GameSounds::MainMenuMusic, GameSounds::GamePlayMusicFirst,
                       GameSounds::GamePlayMusicSecond, GameSounds::GamePlayMusicThird, GameSounds::GamePlayMusicFourth,
                       GameSounds::GamePlayMusicFive, GameSounds::GamePlayMusicSix})
        EXPECT_NO_THROW((void)t.GetSoundClip(music)) << static_cast<int>(music);
    EXPECT_NO_THROW((void)t.GetBtnEffectClip(GameSounds::BtnClick));
    // Walks the effects by number, which relies on the enum having no gaps. An effect added after
    // PeelingBanana is covered only if the upper bound moves with it.
    for (int v = static_cast<int>(GameSounds::Water); v <= static_cast<int>(GameSounds::PeelingBanana); ++v)
        EXPECT_NO_THROW((void)t.GetGameEffectClip(static_cast<GameSounds>(v))) << v;
}
