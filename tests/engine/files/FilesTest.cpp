/*
 * Checks the file helpers against real files in a temporary directory: reads, writes, appends,
 * deletes and listings, what they report on failure, and which names SafeJoin accepts. Apart from
 * Exists, the calls used here return a result that tests as true on success and otherwise has an
 * error text; reads, listings and joins add a value. Slurp reads files back without going through
 * the helpers, so a fault in ReadText cannot hide one in a write.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/Files.h"
#include "support/TempDir.h"

using engine::Files;
using testsupport::TempDir;

namespace {

std::string Slurp(const std::filesystem::path& p) {
    // Binary mode stops newline translation, so the bytes compared are those on disk. A file that
    // cannot be opened gives an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Files, TextAndBytesRoundTripIncludingNulBytes) {
    TempDir dir;
    const std::string text = "line one\nline two\n";
    ASSERT_TRUE(Files::WriteText(dir / "a.txt", text));
    auto readText = Files::ReadText(dir / "a.txt");
    ASSERT_TRUE(readText) << readText.error;
    EXPECT_EQ(readText.value, text);

    // Handling this as a C string would stop at the first zero, after 4 of the 8 bytes, and the
    // last zero catches code that trims the end.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0, 0xff, 0};
    ASSERT_TRUE(Files::WriteBytes(dir / "b.bin", bytes));
    auto readBytes = Files::ReadBytes(dir / "b.bin");
    ASSERT_TRUE(readBytes) << readBytes.error;
    EXPECT_EQ(readBytes.value, bytes);

    ASSERT_TRUE(Files::WriteText(dir / "empty", ""));
    auto empty = Files::ReadText(dir / "empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value, "");
}

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    // The longer text goes first: overwriting in place without truncating would leave its tail
    // after "short".
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "a much longer first version of the content"));
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "short"));
    EXPECT_EQ(Slurp(dir / "prefs.json"), "short");
    auto names = Files::List(dir.Path());
    ASSERT_TRUE(names);
    EXPECT_EQ(names.value, std::vector<std::string>{"prefs.json"});
}

TEST(Files, AppendCreatesThenExtends) {
    TempDir dir;
    ASSERT_TRUE(Files::Append(dir / "log.txt", "one\n"));
    ASSERT_TRUE(Files::Append(dir / "log.txt", "two\n"));
    EXPECT_EQ(Slurp(dir / "log.txt"), "one\ntwo\n");
}

TEST(Files, DeleteRemovesAndToleratesMissingFile) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteText(dir / "x", "1"));
    EXPECT_TRUE(Files::Delete(dir / "x"));
    EXPECT_FALSE(Files::Exists(dir / "x"));
    // Deleting what is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(Files::Delete(dir / "x"));
}

TEST(Files, FailuresAreReportedWithThePath) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteText(dir / "plain", "file"));
    // d holds e, which makes it non-empty for the last case; plain is the ordinary file that the
    // listing and mkdir cases run into.
    ASSERT_TRUE(Files::CreateDirectories(dir / "d/e"));
    struct Case {
        const char* what;
        std::string error;
    } cases[] = {
        {"read missing", Files::ReadText(dir / "missing.txt").error},
        {"read bytes missing", Files::ReadBytes(dir / "missing.bin").error},
        {"read a directory", Files::ReadText(dir.Path()).error},
        {"write into missing dir", Files::WriteAtomic(dir / "no/such/dir/f", "x").error},
        {"append into missing dir", Files::Append(dir / "nodir/f", "x").error},
        {"list missing dir", Files::List(dir / "nodir").error},
        {"list a file", Files::List(dir / "plain").error},
        {"mkdir over a file", Files::CreateDirectories(dir / "plain").error},
        {"mkdir below a file", Files::CreateDirectories(dir / "plain/sub").error},
        {"delete a non-empty dir", Files::Delete(dir / "d").error},
    };
    for (auto& c : cases) {
        EXPECT_FALSE(c.error.empty()) << c.what;
        EXPECT_NE(c.error.find(dir.Path().string()), std::string::npos) << c.what << ": " << c.error;
    }
}

TEST(Files, CreateDirectoriesAndListSorted) {
    TempDir dir;
    ASSERT_TRUE(Files::CreateDirectories(dir / "cache/CrossPromoTexture"));
    ASSERT_TRUE(Files::CreateDirectories(dir / "cache/CrossPromoTexture"));  // again: fine
    for (const char* name : {"Pic2.png", "JSON.json", "Pic0.png"})
        ASSERT_TRUE(Files::WriteText(dir / "cache/CrossPromoTexture" / name, "x"));
    auto names = Files::List(dir / "cache/CrossPromoTexture");
    ASSERT_TRUE(names) << names.error;
    // The files are written in a different order, so this order comes from List, which returns
    // bare names without the directory.
    EXPECT_EQ(names.value, (std::vector<std::string>{"JSON.json", "Pic0.png", "Pic2.png"}));
}

TEST(Files, SafeJoinConfinesNamesToTheBase) {
    const std::filesystem::path base = "/data/cache";
    struct Case {
        // A std::string and not a const char*, because one case has a NUL in the middle that a C
        // string would end at.
        std::string name;
        // Permits separators between components and nothing more: "sub/file" passes, while "..",
        // "." and empty components are still refused, as in "a//b" and "trailing/".
        bool allowSubdirectories;
        bool accepted;
    } cases[] = {
        {"Pic0.png", false, true},
        {"JSON.json", false, true},
        {".hidden", false, true},
        {"a..b", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"/etc/passwd", false, false},
        {"sub/file", false, false},
        {"..\\evil", false, false},
        {"a\\b", false, false},
        {std::string("a\0b", 3), false, false},
        {"line\nbreak", false, false},
        {"sub/file", true, true},
        {"a/b/c.png", true, true},
        {"sub/../../etc", true, false},
        {"../x", true, false},
        {"a/./b", true, false},
        {"a//b", true, false},
        {"trailing/", true, false},
        {"/abs", true, false},
    };
    for (auto& c : cases) {
        auto joined = Files::SafeJoin(base, c.name, c.allowSubdirectories);
        EXPECT_EQ(joined.Ok(), c.accepted) << '"' << c.name << "\" subdirs=" << c.allowSubdirectories;
        if (c.accepted) {
            EXPECT_EQ(joined.value, base / c.name);
        } else {
            EXPECT_FALSE(joined.error.empty());
        }
    }
}

}  // namespace
