#pragma once
// The translation table: every key the game shows, with its text per language.
//
// JSON (assets/Localization/LocalizationData.json):
//   {"languagesMap": [...], "languages": ["English", "Russian", ...],
//    "keys": [{"name": "text_pizza", "values": [{"language": "English", "text": "Pizza"}, ...]}]}
// Languages are written by name ("Russian") or by number (30).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Localization/Enums/ELanguage.h"

namespace Localization {

struct Value {
    ELanguage language = ELanguage::Afrikaans;
    std::string text;
};

struct Key {
    std::string name;
    std::vector<Value> values;
};

struct LocalizationData {
    std::vector<ELanguage> languagesMap;  // carried with the table, not read at run time
    std::vector<ELanguage> languages;     // the languages the table offers
    std::vector<Key> keys;                // looked up in order

    // Throws std::runtime_error naming the bad entry (an unknown language, a key without a
    // name, a value that is not a string ...).
    static LocalizationData FromJson(const nlohmann::json& json);
};

// A language field of one of the tables: a name or a number. Throws std::runtime_error.
ELanguage ParseLanguage(const nlohmann::json& value, const std::string& where);

}  // namespace Localization
