/*
 * Checks upper and lower case conversion of UTF-8 text over Latin, Cyrillic and Greek letters,
 * then its behaviour on malformed bytes. Conversion follows fixed rules that ignore the current
 * language.
 */
#include <gtest/gtest.h>

#include "Localization/Enums/TextCaseConversion.h"

using namespace Localization;

TEST(TextCase, UpperAndLowerAcrossTheShippedScripts) {
    struct Case {
        const char* mixed;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"More games", "MORE GAMES", "more games"},
        {"Ещё игры", "ЕЩЁ ИГРЫ", "ещё игры"},
        {"Ґанок їжі Єва", "ҐАНОК ЇЖІ ЄВА", "ґанок їжі єва"},
        {"Więcej łyżek Źdźbło", "WIĘCEJ ŁYŻEK ŹDŹBŁO", "więcej łyżek źdźbło"},
        {"Gizlilik koşulları ğ", "GIZLILIK KOŞULLARI Ğ", "gizlilik koşullari ğ"},  // ı → I → i
        {"Tårta Ölçü", "TÅRTA ÖLÇÜ", "tårta ölçü"},
        {"Straße", "STRAßE", "straße"},  // one character each way, as the invariant culture does
        {"Œuvre ÿ", "ŒUVRE Ÿ", "œuvre ÿ"},
        {"Σοφία", "ΣΟΦΊΑ", "σοφία"},
        {"12 × 3 = 36!", "12 × 3 = 36!", "12 × 3 = 36!"},
    };
    for (auto c : cases) {
        EXPECT_EQ(ToUpperInvariant(c.mixed), c.upper) << c.mixed;
        // Lowering starts from the upper column, not the mixed one, so letters that merge on the
        // way up do not come back.
        EXPECT_EQ(ToLowerInvariant(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(ToUpperInvariant("ı"), "I");  // dotless i has no lower partner in the invariant culture
    EXPECT_EQ(ToLowerInvariant("İ"), "i");
    EXPECT_EQ(ApplyTextCase("Abc", TextCase::None), "Abc");
    EXPECT_EQ(ApplyTextCase("Abc", TextCase::Upper), "ABC");
    EXPECT_EQ(ApplyTextCase("Abc", TextCase::Lowwer), "abc");
}

TEST(TextCase, BrokenUtf8PassesThrough) {
    // D0 announces a two-byte letter but "b" follows, FF is never valid, and E2 82 lacks its third
    // byte. The literal is split so that "b" is not read as part of the hex escape.
    const std::string broken = std::string("a\xD0") + "b\xFF" + "\xE2\x82";
    EXPECT_EQ(ToUpperInvariant(broken), std::string("A\xD0") + "B\xFF" + "\xE2\x82");
}
