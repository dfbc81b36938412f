#pragma once
// Which language stands in for which: a child whose device speaks a language the table does
// not offer reads the nearest one the table does.
//
// JSON (assets/Localization/LanguageGroups.json):
//   {"groups": [{"desire": ["Ukrainian", "Belarusian"], "substitution": "Russian"}, ...]}
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Localization/Enums/ELanguage.h"

namespace Localization {

struct LanguageGroup {
    std::vector<ELanguage> desire;
    ELanguage substitution = ELanguage::English;
};

struct LanguageGroups {
    std::vector<LanguageGroup> groups;

    // A new table: Ukrainian and Belarusian read Russian, Danish and Dutch read German.
    static LanguageGroups Default();
    // Throws std::runtime_error naming the bad entry.
    static LanguageGroups FromJson(const nlohmann::json& json);
};

}  // namespace Localization
