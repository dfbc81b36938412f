// The log writes one line per message: control characters from outside text (a promotion
// feed's app name, a file name) are escaped, so they can neither end the line nor start one
// that reads like another reporter's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

// getline cuts at each '\n' and drops it, so an unescaped newline in a message would come back as
// an extra element instead of passing unnoticed. A lone '\r' stays in the string.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Log, ControlCharactersAreEscapedAndEveryMessageStaysOneLine) {
    struct Case {
        const char* name;
        std::string reporter;
        std::string message;
        // The exact text expected in both the file and the sink, so "\\n" here means a backslash
        // followed by the letter n.
        std::string line;
    } cases[] = {
        {"plain text", "AnalyticService", "Analytic report: funnel.main.menu", "[AnalyticService] Analytic report: funnel.main.menu"},
        {"a forged line", "AnalyticService",
         "Analytic report: funnel.main.menu.crosspromo.click.Farm\n[AnalyticService] Analytic report: funnel.fake",
         "[AnalyticService] Analytic report: funnel.main.menu.crosspromo.click.Farm\\n[AnalyticService] Analytic "
         "report: funnel.fake"},
        {"carriage return and tab", "R", "a\rb\tc", "[R] a\\rb\\tc"},
        {"terminal escape and other C0", "R", std::string("\x1b[2Jx\x01\x7f") + '\0' + "y",
         "[R] \\x1b[2Jx\\x01\\x7f\\x00y"},
        {"C1 control and line separators in UTF-8", "R", "a\xc2\x85" "b\xe2\x80\xa8" "c\xe2\x80\xa9",
         "[R] a\\u0085b\\u2028c\\u2029"},
        {"other text in UTF-8 is kept", "R", "\xd0\xa5\xd0\xbe\xd1\x82-\xd0\xb4\xd0\xbe\xd0\xb3 \xc2\xa9 \xe2\x80\x94",
         "[R] \xd0\xa5\xd0\xbe\xd1\x82-\xd0\xb4\xd0\xbe\xd0\xb3 \xc2\xa9 \xe2\x80\x94"},
        {"a reporter with a newline", "Evil\n[AnalyticService", "x", "[Evil\\n[AnalyticService] x"},
        {"a cut-off sequence at the end", "R", "a\xc2", "[R] a\xc2"},
    };
    for (const auto& k : cases) {
        // A new directory for each case keeps one case's line out of the next one's file.
        testsupport::TempDir dir;
        ASSERT_TRUE(engine::Log::OpenFile((dir / "log.txt").string()));
        testsupport::LogLines sink;
        engine::Log::Info(k.reporter, k.message);
        engine::Log::OpenFile("");
        // Comparing whole vectors checks the line count along with the text: for "a forged line" a
        // raw newline would give two elements, the second reading like a genuine report.
        EXPECT_EQ(FileLines(dir / "log.txt"), std::vector<std::string>{k.line}) << k.name;
        // ASSERT rather than EXPECT, because the next check indexes element 0.
        ASSERT_EQ(sink.All().size(), 1u) << k.name;
        EXPECT_EQ(sink.All()[0].text, k.line) << k.name;
    }
}

}  // namespace
