// The shipped translation table: every caption the views use, in every offered language,
// drawable with every shipped font.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Localization/Models/LanguageGroups.h"
#include "Localization/Models/LocalizationData.h"
#include "engine/resources/Resources.h"

using namespace Localization;

namespace {

// Keys the table must contain; it may hold more. The list is kept by hand, so a caption added to a
// view is only covered once its key is added here.
const char* const kViewKeys[] = {
    "text_pizza",          "text_cake",          "text_cocktail",
    "text_icecream",       "text_burger",        "text_hotdog",
    "text_moreGames",      "text_closeMiniGame", "text_complete",
    "text_settingsPrivacyPolicy", "text_settingsTermsOfService", "text_forParents",
    "text_try.again",      "text_forParentsHint", "text_settings",
    "text_gameTitle",
};

// The least the table must offer. Extra languages are allowed, and the tests below then hold them
// to the same rules, since they loop over the table's own list.
const ELanguage kRequired[] = {ELanguage::English, ELanguage::Russian,   ELanguage::German,  ELanguage::French,
                               ELanguage::Spanish, ELanguage::Italian,   ELanguage::Portuguese, ELanguage::Polish,
                               ELanguage::Turkish, ELanguage::Ukrainian, ELanguage::Dutch,   ELanguage::Swedish};

const char* const kFonts[] = {"Andika-Bold", "Andika-Regular", "Comfortaa-Bold", "Comfortaa-Regular"};

// The letters beyond ASCII each language writes, so that a future translation stays drawable.
const struct {
    // English has no row because it needs nothing beyond ASCII. The Ukrainian row leaves out the
    // letters it shares with the Russian one; that loses nothing, as each row is checked against
    // each font.
    ELanguage language;
    const char* letters;
} kAlphabets[] = {
    {ELanguage::Russian, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    {ELanguage::Ukrainian, "ҐґЄєІіЇї’"},
    {ELanguage::German, "ÄäÖöÜüß„“"},
    {ELanguage::French, "ÀàÂâÆæÇçÉéÈèÊêËëÎîÏïÔôŒœÙùÛûŸÿ«»’"},
    {ELanguage::Spanish, "ÁáÉéÍíÓóÚúÑñÜü¿¡"},
    {ELanguage::Italian, "ÀàÈèÉéÌìÒòÙù"},
    {ELanguage::Portuguese, "ÃãÕõÁáÂâÀàÇçÉéÊêÍíÓóÔôÚú"},
    {ELanguage::Polish, "ĄąĆćĘęŁłŃńÓóŚśŹźŻż"},
    {ELanguage::Turkish, "ÇçĞğİıÖöŞşÜü"},
    {ELanguage::Dutch, "ËëÏïÉé"},
    {ELanguage::Swedish, "ÅåÄäÖö"},
};

// Decodes UTF-8 into code points, expecting well-formed input. "Ä" is the bytes C3 84: C3 shifted
// right by 5 is 6, so the length is 2, the lead byte gives 3, and 3 shifted left by 6 plus the low
// bits of 84, which are 4, makes U+00C4.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        char32_t v = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // Each continuation byte adds six bits. The bound on i + k stops a sequence cut off at the
        // end of the string from reading past it.
        for (size_t k = 1; k < len && i + k < s.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(v);
        i += len;
    }
    return out;
}

LocalizationData Shipped() {
    return LocalizationData::FromJson(engine::Resources::ReadJson("Localization/LocalizationData.json"));
}

}  // namespace

TEST(ShippedLocalization, EveryViewKeyHasATextInEveryOfferedLanguage) {
    auto data = Shipped();
    for (auto l : kRequired)
        EXPECT_NE(std::find(data.languages.begin(), data.languages.end(), l), data.languages.end()) << LanguageName(l);
    std::set<std::string> names;
    // The insert reports false in second when the name is already there, which exposes a duplicate
    // key that a plain lookup would hide.
    for (auto& k : data.keys) EXPECT_TRUE(names.insert(k.name).second) << "duplicate key " << k.name;
    for (const char* key : kViewKeys) EXPECT_TRUE(names.count(key)) << key;

    for (auto& k : data.keys) {
        for (auto l : data.languages) {
            // Counting catches both errors: 0 means the translation is missing, 2 or more that the
            // language is listed twice for this key.
            int found = 0;
            for (auto& v : k.values) {
                if (v.language != l) continue;
                ++found;
                EXPECT_FALSE(v.text.empty()) << k.name << " " << LanguageName(l);
                EXPECT_NE(v.text.front(), '#') << "a caption that reads as a pattern: " << k.name;
            }
            EXPECT_EQ(found, 1) << k.name << " " << LanguageName(l);
        }
    }
}

TEST(ShippedLocalization, GroupsSubstituteOfferedLanguages) {
    auto data = Shipped();
    auto groups = LanguageGroups::FromJson(engine::Resources::ReadJson("Localization/LanguageGroups.json"));
    // Only the substitution has to be offered. The desired languages are the ones being replaced,
    // so they are not checked.
    for (auto& g : groups.groups)
        EXPECT_NE(std::find(data.languages.begin(), data.languages.end(), g.substitution), data.languages.end())
            << LanguageName(g.substitution) << " is not offered";
}

TEST(ShippedLocalization, EveryTextAndAlphabetIsInEveryShippedFont) {
    // Fatal, because no font can be opened without the library being initialised.
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    auto data = Shipped();
    for (const char* fontName : kFonts) {
        std::string path = engine::Resources::Path(std::string("fonts/") + fontName + ".ttf");
        if (!std::filesystem::exists(path)) {
            ADD_FAILURE() << "font missing: " << path;
            // Goes on to the next font, so one missing file does not hide gaps in the others.
            continue;
        }
        // The size has no bearing on which glyphs a font provides; opening it just requires one.
        TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        // The checks do not stop at the first failure, so a single run lists all the missing
        // glyphs with their font, key and language. The 32-bit call takes a whole code point, as
        // CodePoints returns it.
        for (auto& k : data.keys)
            for (auto& v : k.values)
                for (char32_t cp : CodePoints(v.text))
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                        << fontName << " lacks U+" << std::hex << static_cast<unsigned>(cp) << " in " << k.name << " ("
                        << LanguageName(v.language) << ")";
        for (auto& a : kAlphabets)
            for (char32_t cp : CodePoints(a.letters))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                    << fontName << " lacks U+" << std::hex << static_cast<unsigned>(cp) << " of " << LanguageName(a.language);
        // Fonts have to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
