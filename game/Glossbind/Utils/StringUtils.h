#pragma once
// Localization patterns: "#" + elements joined with "|" + "#", where an element may itself be
// a pattern. A dynamic caption set to "#text_score|5#" shows the translation of its key
// formatted with the translation of "text_score" (or the text as written) and "5".
#include <string>
#include <string_view>
#include <vector>

namespace Glossbind {

struct StringUtils {
    static std::string ToLocalizationPattern(const std::vector<std::string>& strings);
    // Non-empty, starting and ending with "#".
    static bool IsLocalizationPattern(std::string_view s);
};

}  // namespace Glossbind
