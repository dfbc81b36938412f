/*
 * Pins the numbers, names and ISO codes of ELanguage, then the parsing of the translation table
 * and the language groups that rely on them. In both tables a language may be written as a name or
 * as a number, so changing an enum value would silently change what an existing table means. The
 * JSON is written inline and no asset is read, so a failure here points to the parsers and not to
 * the shipped data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Localization/Enums/ELanguage.h"
#include "Localization/Models/LanguageGroups.h"
#include "Localization/Models/LocalizationData.h"

using namespace Localization;

TEST(ELanguage, NamesAndNumbersRoundTrip) {
    // The numbers run from 0 to 42 without a gap, and both conversions must lead back to the same
    // value. The assertion is fatal because the result is dereferenced next.
    for (int n = 0; n <= 42; ++n) {
        auto l = LanguageFromNumber(n);
        ASSERT_TRUE(l);
        EXPECT_EQ(static_cast<int>(*l), n);
        EXPECT_EQ(LanguageFromName(LanguageName(*l)), l);
    }
    EXPECT_EQ(static_cast<int>(ELanguage::Russian), 30);
    EXPECT_EQ(static_cast<int>(ELanguage::Unknown), 42);
    EXPECT_FALSE(LanguageFromNumber(43));
    EXPECT_FALSE(LanguageFromNumber(-1));
    // Names are matched with their case, unlike the ISO codes below, where "UK" works as well as
    // "uk".
    EXPECT_FALSE(LanguageFromName("russian"));
}

TEST(ELanguage, FromIsoCode) {
    struct Case {
        const char* code;
        ELanguage expected;
    } cases[] = {
        {"en", ELanguage::English},    {"uk", ELanguage::Ukrainian}, {"UK", ELanguage::Ukrainian},
        {"sv", ELanguage::Swedish},    {"nb", ELanguage::Norwegian}, {"nn", ELanguage::Norwegian},
        {"pt", ELanguage::Portuguese}, {"tr", ELanguage::Turkish},   {"iw", ELanguage::Hebrew},
        {"hr", ELanguage::SerboCroatian}, {"xx", ELanguage::Unknown}, {"", ELanguage::Unknown},
    };
    // Several codes may share a language: "nb" and "nn" are both Norwegian, and "iw" is the older
    // code for Hebrew. An unrecognised or empty code gives Unknown, not an error.
    for (auto c : cases) EXPECT_EQ(LanguageFromIsoCode(c.code), c.expected) << c.code;
}

TEST(LocalizationData, ParsesNamesNumbersAndNullTexts) {
    auto j = nlohmann::json::parse(R"({
        "languagesMap": [10], "languages": ["English", 30],
        "keys": [{"name": "a", "values": [{"language": "Russian", "text": "А"}, {"language": 10, "text": null}]},
                 {"name": "b"}]})");
    // A null text is read as an empty string and a key without values gets an empty list, so
    // neither makes the table invalid. The number 30 and the name "Russian" give the same
    // language.
    auto d = LocalizationData::FromJson(j);
    ASSERT_EQ(d.languages.size(), 2u);
    EXPECT_EQ(d.languages[1], ELanguage::Russian);
    ASSERT_EQ(d.keys.size(), 2u);
    EXPECT_EQ(d.keys[0].values[0].text, "А");
    EXPECT_EQ(d.keys[0].values[1].text, "");
    EXPECT_TRUE(d.keys[1].values.empty());
}

TEST(LocalizationData, RejectsDamagedTables) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"([])", "JSON object"},
        {R"({"languages": ["Klingon"]})", "Klingon"},
        {R"({"languages": [99]})", "out of range"},
        {R"({"languages": "English"})", "\"languages\""},
        {R"({"keys": [{"values": []}]})", "keys[0]"},
        {R"({"keys": [{"name": "k", "values": [{"text": "x"}]}]})", "\"k\""},
        {R"({"keys": [{"name": "k", "values": [{"language": "English", "text": 5}]}]})", "\"text\""},
    };
    // Each message must contain the given fragment, so that it leads to the faulty entry: a key
    // without a name is reported by its index, one with a name by that name.
    for (auto c : cases) {
        try {
            LocalizationData::FromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(LanguageGroups, DefaultAndParsing) {
    auto d = LanguageGroups::Default();
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(d.groups.size(), 2u);
    EXPECT_EQ(d.groups[0].substitution, ELanguage::Russian);
    EXPECT_EQ(d.groups[1].substitution, ELanguage::German);

    auto g = LanguageGroups::FromJson(nlohmann::json::parse(R"({"groups": [{"desire": ["Czech"], "substitution": 32}]})"));
    ASSERT_EQ(g.groups.size(), 1u);
    EXPECT_EQ(g.groups[0].desire[0], ELanguage::Czech);
    EXPECT_EQ(g.groups[0].substitution, ELanguage::Slovak);

    // A group with no substitution is rejected instead of getting a default.
    EXPECT_THROW(LanguageGroups::FromJson(nlohmann::json::parse(R"({"groups": [{"desire": ["Czech"]}]})")),
                 std::runtime_error);
}
