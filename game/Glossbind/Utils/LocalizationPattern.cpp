/*
 * Parses a localization pattern into a tree of spans by recursive descent, then formats that tree
 * from the leaves up. The elements hold offsets and no text, so formatting needs the same pattern
 * string that was parsed. FormatList and Value call each other: one collects the arguments of a
 * level, the other turns a single element into text and goes back to FormatList for a nested
 * pattern.
 */
#include "Glossbind/Utils/LocalizationPattern.h"

#include "Glossbind/Utils/CompositeFormat.h"
#include "Localization/ILocalizationProvider.h"

namespace Glossbind {

namespace {

// Bounds the recursion of ParseAt, and with it that of Value, which descends the same tree.
constexpr int kMaxDepth = 32;

// Reads the element at `pos`; nothing at or after `bound` belongs to it. Children of a parent
// are read with the bound one less, which keeps the parent's closing "#" out of their reach.
PatternElement ParseAt(std::string_view s, size_t pos, size_t bound, int depth) {
    // In "#a|#b|c##" the root has bound 9 and its children bound 8. The nested pattern starts at
    // 3, closes at 7 and gets length 5; the root then closes at 8 with length 9.
    PatternElement e;
    e.start = pos;
    if (pos < bound && s[pos] == '#' && depth < kMaxDepth) {
        e.isParent = true;
        size_t childBound = bound - 1;
        size_t i = pos + 1;
        while (true) {
            PatternElement child = ParseAt(s, i, childBound, depth + 1);
            i = child.start + child.length;
            e.children.push_back(std::move(child));
            while (i < bound && s[i] != '|' && s[i] != '#') ++i;
            if (i >= bound) {
                e.length = bound - pos;
                break;
            }
            if (s[i] == '#') {
                e.length = i - pos + 1;
                break;
            }
            ++i;  // past the '|': the next child starts here
        }
    } else {
        // The start can lie past the bound: after the "|" of an unclosed "#a|" the child starts at
        // 3 with bound 2. The loop then reads nothing and the element is empty.
        size_t i = pos;
        while (i < bound && s[i] != '#' && s[i] != '|') ++i;
        e.length = i > pos ? i - pos : 0;
    }
    return e;
}

std::string TextOf(std::string_view s, const PatternElement& e) { return std::string(s.substr(e.start, e.length)); }

std::string Value(std::string_view s, const PatternElement& e, const Localization::ILocalizationProvider& p);

// `from` is 0 for the root, whose key comes from the caller, and 1 for a nested pattern, whose
// first child is the key.
std::string FormatList(std::string_view s, const std::vector<PatternElement>& list, size_t from,
                       const std::string& key, const Localization::ILocalizationProvider& p) {
    std::vector<std::string> args;
    for (size_t i = from; i < list.size(); ++i) args.push_back(Value(s, list[i], p));
    return FormatComposite(p.Find(key), args);
}

std::string Value(std::string_view s, const PatternElement& e, const Localization::ILocalizationProvider& p) {
    if (e.isParent) {
        if (e.children.empty()) return {};
        const PatternElement& first = e.children.front();
        // A key may itself be a nested pattern; its formatted result is then looked up as the key.
        std::string key = first.isParent ? Value(s, first, p) : TextOf(s, first);
        return FormatList(s, e.children, 1, key, p);
    }
    std::string text = TextOf(s, e);
    std::string translated;
    return p.Find(text, translated) ? translated : text;
}

}  // namespace

PatternElement ParseLocalizationPattern(std::string_view pattern) { return ParseAt(pattern, 0, pattern.size(), 0); }

// A root that is not a parent has no children, so the translation is formatted without arguments
// and its placeholders stay visible.
std::string FormatLocalizationPattern(std::string_view pattern, const PatternElement& root,
                                      const std::string& formatKey, const Localization::ILocalizationProvider& provider) {
    return FormatList(pattern, root.children, 0, formatKey, provider);
}

}  // namespace Glossbind
