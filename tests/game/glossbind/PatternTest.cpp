#include <gtest/gtest.h>

#include <functional>

#include "FakeProvider.h"
#include "Glossbind/Utils/CompositeFormat.h"
#include "Glossbind/Utils/LocalizationPattern.h"
#include "Glossbind/Utils/StringUtils.h"

using namespace Glossbind;

namespace {

// "[a,#[b,c]#]" style outline of a parse, to compare structures at a glance.
std::string Outline(std::string_view s, const PatternElement& e) {
    if (!e.isParent) return std::string(s.substr(e.start, e.length));
    std::string out = "[";
    for (size_t i = 0; i < e.children.size(); ++i) out += (i ? "," : "") + Outline(s, e.children[i]);
    return out + "]";
}

}  // namespace

TEST(StringUtils, Patterns) {
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"text_level", "3"}), "#text_level|3#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern({}), "##");
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"a", StringUtils::ToLocalizationPattern({"b", "c"})}), "#a|#b|c##");
    struct Case {
        const char* s;
        bool pattern;
    } cases[] = {{"#a#", true}, {"#", true}, {"##", true}, {"", false}, {"a#", false}, {"#a", false}, {"Pizza", false}};
    for (auto c : cases) EXPECT_EQ(StringUtils::IsLocalizationPattern(c.s), c.pattern) << c.s;
}

TEST(LocalizationPattern, Parse) {
    struct Case {
        const char* pattern;
        const char* outline;
        size_t rootLength;
    } cases[] = {
        {"#a|5#", "[a,5]", 5},
        {"#a#", "[a]", 3},
        {"#k|#b|c#|d#", "[k,[b,c],d]", 11},
        {"#a|#b|c##", "[a,[b,c]]", 9},
        {"#||#", "[,,]", 4},
        {"#", "[]", 1},           // one empty child: no characters to read
        {"#a|b", "[a,]", 4},      // unclosed: the last character is read as the closing one
        {"#a|#", "[a,]", 4},      // a "#" that closes the pattern does not open a nested one
        {"#a|#b#xy|c#", "[a,[b],c]", 11},  // stray text after a nested pattern is skipped
        {"plain", "plain", 5},
    };
    for (auto c : cases) {
        auto root = ParseLocalizationPattern(c.pattern);
        std::string outline = Outline(c.pattern, root);
        EXPECT_EQ(outline, c.outline) << c.pattern;
        EXPECT_EQ(root.length, c.rootLength) << c.pattern;
    }
}

TEST(LocalizationPattern, DeepNestingEnds) {
    std::string deep(5000, '#');
    auto root = ParseLocalizationPattern(deep);
    EXPECT_TRUE(root.isParent);
    EXPECT_LE(root.length, deep.size());
}

TEST(LocalizationPattern, Format) {
    FakeProvider p;
    p.table = {{"K", "{0} has {1}"},
               {"a", "Anna"},
               {"text_count", "{0} apples"},
               {"text_pair", "{0} & {1}"},
               {"text_empty", ""}};
    struct Case {
        const char* pattern;
        const char* key;
        const char* expected;
    } cases[] = {
        {"#a|5#", "K", "Anna has 5"},
        {"#b|5#", "K", "b has 5"},                      // not a key: inserted as written
        {"#a|#text_count|3##", "K", "Anna has 3 apples"},  // nested: first child is its key
        {"#a#", "K", "Anna has {1}"},                   // missing argument stays visible
        {"#a|5#", "text_missing", "text_missing"},      // missing format key shows the key
        {"#a|5#", "text_empty", ""},
        {"#x|##text_pair|a|b#|c##", "K", "x has Anna & b"},  // a nested first child formats the key
    };
    for (auto c : cases) {
        auto root = ParseLocalizationPattern(c.pattern);
        EXPECT_EQ(FormatLocalizationPattern(c.pattern, root, c.key, p), c.expected) << c.pattern;
    }
}

TEST(CompositeFormat, Placeholders) {
    std::vector<std::string> args = {"Пицца", "7"};
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{0} {1}", "Пицца 7"},
        {"{1}{1}{0}", "77Пицца"},
        {"{{0}} {0}", "{0} Пицца"},
        {"[{0,7}]", "[  Пицца]"},  // width counts characters, not bytes
        {"[{0,-7}]", "[Пицца  ]"},
        {"{1:D3}", "7"},
        {"{ 0}", "{ 0}"},
        {"{2}", "{2}"},
        {"{0", "{0"},
        {"x}", "x}"},
        {"}}", "}"},
        {"{", "{"},
        {"{-1}", "{-1}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"no placeholders", "no placeholders"},
    };
    for (auto c : cases) EXPECT_EQ(FormatComposite(c.format, args), c.expected) << c.format;
}
