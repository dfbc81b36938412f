/*
 * Converts between ELanguage values and their names, stored numbers and device language codes.
 * Names and numbers share one table, kNames, where the position of a name is the enumerator's
 * number, so the conversions and range checks follow from its order and size. Codes go through a
 * separate table of pairs, scanned from the top. The functions keep no state and answer bad input
 * with nullopt or Unknown.
 */
#include "Localization/Enums/ELanguage.h"

#include <array>
#include <cctype>
#include <utility>

namespace Localization {

namespace {

// Entry i must be the name of enumerator i: index 30 holds "Russian" for ELanguage::Russian = 30.
// A language numbered 43 would need an entry and a larger size here, or the range checks below
// refuse it.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",     "Catalan",      "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",      "Faroese",      "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",     "Icelandic",    "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian",    "Norwegian",    "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",     "Slovenian",    "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// Several codes name one language: the Norwegian written forms, the Serbo-Croatian standards,
// and the old codes some systems still report for Hebrew and Indonesian.
constexpr std::pair<std::string_view, ELanguage> kIsoCodes[] = {
    {"af", ELanguage::Afrikaans},  {"ar", ELanguage::Arabic},     {"eu", ELanguage::Basque},
    {"be", ELanguage::Belarusian}, {"bg", ELanguage::Bulgarian},  {"ca", ELanguage::Catalan},
    {"zh", ELanguage::Chinese},    {"cs", ELanguage::Czech},      {"da", ELanguage::Danish},
    {"nl", ELanguage::Dutch},      {"en", ELanguage::English},    {"et", ELanguage::Estonian},
    {"fo", ELanguage::Faroese},    {"fi", ELanguage::Finnish},    {"fr", ELanguage::French},
    {"de", ELanguage::German},     {"el", ELanguage::Greek},      {"he", ELanguage::Hebrew},
    {"iw", ELanguage::Hebrew},     {"hu", ELanguage::Hungarian},  {"is", ELanguage::Icelandic},
    {"id", ELanguage::Indonesian}, {"in", ELanguage::Indonesian}, {"it", ELanguage::Italian},
    {"ja", ELanguage::Japanese},   {"ko", ELanguage::Korean},     {"lv", ELanguage::Latvian},
    {"lt", ELanguage::Lithuanian}, {"no", ELanguage::Norwegian},  {"nb", ELanguage::Norwegian},
    {"nn", ELanguage::Norwegian},  {"pl", ELanguage::Polish},     {"pt", ELanguage::Portuguese},
    {"ro", ELanguage::Romanian},   {"ru", ELanguage::Russian},    {"sh", ELanguage::SerboCroatian},
    {"sr", ELanguage::SerboCroatian}, {"hr", ELanguage::SerboCroatian}, {"bs", ELanguage::SerboCroatian},
    {"sk", ELanguage::Slovak},     {"sl", ELanguage::Slovenian},  {"es", ELanguage::Spanish},
    {"sv", ELanguage::Swedish},    {"th", ELanguage::Thai},       {"tr", ELanguage::Turkish},
    {"uk", ELanguage::Ukrainian},  {"vi", ELanguage::Vietnamese},
};

}  // namespace

std::string_view LanguageName(ELanguage language) {
    // Compared as signed numbers, so a negative value fails the first test instead of turning into
    // a huge index.
    auto n = static_cast<long long>(language);
    if (n < 0 || n >= static_cast<long long>(kNames.size())) return "Unknown";
    return kNames[static_cast<size_t>(n)];
}

// Exact and case-sensitive: "russian" finds nothing, while "Unknown" succeeds and gives
// ELanguage::Unknown.
std::optional<ELanguage> LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ELanguage>(i);
    return std::nullopt;
}

std::optional<ELanguage> LanguageFromNumber(long long number) {
    if (number < 0 || number >= static_cast<long long>(kNames.size())) return std::nullopt;
    return static_cast<ELanguage>(number);
}

// Compares the whole code: "EN" becomes "en" and gives English, while a tag with a region such as
// "pt-BR" gives Unknown. "zh" gives plain Chinese, not the simplified or traditional variant.
ELanguage LanguageFromIsoCode(std::string_view code) {
    std::string lower;
    // The cast to unsigned char keeps bytes above 0x7F non-negative; std::tolower is undefined for
    // negative values other than EOF.
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& [iso, language] : kIsoCodes)
        if (iso == lower) return language;
    return ELanguage::Unknown;
}

}  // namespace Localization
