/*
 * Builds the substitution table, either the built-in one or one from parsed JSON. FromJson checks
 * the shape of an entry before reading it and leaves the languages to ParseLanguage, passing a
 * path such as groups[1] desire[0] for its error text. File order is kept, since the first group
 * listing a language decides its substitute.
 */
#include "Localization/Models/LanguageGroups.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Localization/Models/LocalizationData.h"

namespace Localization {

LanguageGroups LanguageGroups::Default() {
    LanguageGroups g;
    g.groups.push_back({{ELanguage::Ukrainian, ELanguage::Belarusian}, ELanguage::Russian});
    g.groups.push_back({{ELanguage::Danish, ELanguage::Dutch}, ELanguage::German});
    return g;
}

LanguageGroups LanguageGroups::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the language groups must be a JSON object");
    LanguageGroups out;
    // An empty table is valid: a language that is not offered then falls back to English.
    if (!json.contains("groups")) return out;
    const auto& groups = json.at("groups");
    if (!groups.is_array()) throw std::runtime_error("\"groups\" must be an array");
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& g = groups[i];
        std::string where = "groups[" + std::to_string(i) + "]";
        if (!g.is_object() || !g.contains("substitution"))
            throw std::runtime_error(where + ": a group needs a \"substitution\"");
        LanguageGroup group;
        group.substitution = ParseLanguage(g.at("substitution"), where + " substitution");
        // Without "desire" the group is kept but matches no language.
        if (g.contains("desire")) {
            const auto& d = g.at("desire");
            if (!d.is_array()) throw std::runtime_error(where + ": \"desire\" must be an array");
            for (size_t j = 0; j < d.size(); ++j)
                group.desire.push_back(ParseLanguage(d[j], where + " desire[" + std::to_string(j) + "]"));
        }
        out.groups.push_back(std::move(group));
    }
    return out;
}

}  // namespace Localization
