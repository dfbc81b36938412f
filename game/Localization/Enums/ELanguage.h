#pragma once
// Languages by the operating system's numbering (0..42), so stored numbers stay meaningful.
#include <optional>
#include <string>
#include <string_view>

namespace Localization {

enum class ELanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// "Russian" for ELanguage::Russian; "Unknown" for a number outside the enumeration.
std::string_view LanguageName(ELanguage language);
// The enumerator of that exact name.
std::optional<ELanguage> LanguageFromName(std::string_view name);
// A number 0..42 as a language; anything else has none.
std::optional<ELanguage> LanguageFromNumber(long long number);
// ISO 639-1 code ("uk", "pt", "nb" …, case-insensitive) as the device language; a code no
// language stands for gives Unknown.
ELanguage LanguageFromIsoCode(std::string_view code);

}  // namespace Localization
