#pragma once
// Parsing and formatting of localization patterns (see StringUtils.h).
#include <string>
#include <string_view>
#include <vector>

namespace Localization {
class ILocalizationProvider;
}

namespace Glossbind {

// A span of the pattern: a plain element (its text is a key or a literal), or a parent
// "#…#" whose children were separated by "|".
struct PatternElement {
    size_t start = 0;
    size_t length = 0;  // a parent's span includes both "#"
    bool isParent = false;
    std::vector<PatternElement> children;
};

// Never fails: an unclosed pattern runs to the end of the text, stray text after a nested
// pattern is skipped, and nesting deeper than 32 levels reads as plain text.
PatternElement ParseLocalizationPattern(std::string_view pattern);

// The translation of `formatKey` formatted with the root's children: a plain child is
// replaced by its translation when the table has it as a key, else kept as written; a
// parent child is formatted the same way with its first child as the key.
std::string FormatLocalizationPattern(std::string_view pattern, const PatternElement& root,
                                      const std::string& formatKey, const Localization::ILocalizationProvider& provider);

}  // namespace Glossbind
