/*
 * Builds and recognizes the "#…|…#" form; elements are joined unescaped, so a "#" or "|" inside
 * one acts as pattern syntax.
 */
#include "Glossbind/Utils/StringUtils.h"

namespace Glossbind {

std::string StringUtils::ToLocalizationPattern(const std::vector<std::string>& strings) {
    std::string out = "#";
    for (size_t i = 0; i < strings.size(); ++i) {
        if (i) out += '|';
        out += strings[i];
    }
    out += '#';
    return out;
}

// Looks only at the two ends, so a single "#" passes as well.
bool StringUtils::IsLocalizationPattern(std::string_view s) {
    return !s.empty() && s.front() == '#' && s.back() == '#';
}

}  // namespace Glossbind
