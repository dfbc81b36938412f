// The real binary, run headless the way scripts and players start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Turns an unset variable into an empty string, because building a std::string from null is
// undefined. Unset and empty therefore look the same to SetUp.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Makes one shell word of any text by wrapping it in single quotes. A quote inside closes the
// word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads the raw bytes, which PNG data needs. A file that cannot be opened gives an empty string,
// so callers check the size before they index into it.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int status = -1;
    std::string err;
};

// Runs the game with `args` in `dir`; `env` goes before the binary (e.g. "LD_ASSET_DIR=x").
RunResult RunGame(const fs::path& dir, const std::string& args, const std::string& env = {}) {
    std::string binary = Env("LD_BINARY");
    fs::path errFile = dir / "stderr.txt";
    // Running inside `dir` lets scripts and shots use relative names. `args` and `env` go in
    // unquoted so that the shell splits them into words, which means the caller must quote any
    // path in them. Input comes from /dev/null so that the game cannot wait on a terminal, and
    // only stderr is kept.
    std::string cmd = "cd " + Quote(dir.string()) + " && env " + env + " " +
                      Quote(binary) + " " + args + " </dev/null 2>" + Quote(errFile.string()) + " >/dev/null";
    int raw = std::system(cmd.c_str());
    RunResult r;
    // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only
    // after a normal exit. Otherwise -1 stands in, which none of the exact checks below ask for.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = ReadFile(errFile);
    return r;
}

// Gives each test its own temporary directory for scripts, shots, logs and damaged assets.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies need no check of
        // their own.
        if (Env("LD_BINARY").empty() || Env("LD_ASSET_DIR").empty())
            GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    }
    // A private copy of the shipped assets to damage.
    fs::path CopyAssets() {
        fs::path copy = dir_ / "assets";
        // Fails on files that already exist, so a test that calls this more than once must remove
        // the old copy first.
        fs::copy(Env("LD_ASSET_DIR"), copy, fs::copy_options::recursive);
        return copy;
    }
    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(HeadlessRun, ScriptedShotWritesAPngOfTheScreen) {
    std::ofstream(dir_ / "s.txt") << "# look at the first second\nwait 1\nshot out.png\n";
    RunResult r = RunGame(dir_.Path(), "--headless --script s.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[App] First frame presented after "), std::string::npos) << r.err;
    std::string png = ReadFile(dir_ / "out.png");
    // The bytes up to offset 23 hold the PNG signature, the header chunk's length and type, and
    // then width and height, so this check keeps the reads below in range.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes, highest first, as PNG stores them. The cast to uint8_t stops a byte of
    // 0x80 or more from turning negative: 1920 is 00 00 07 80.
    auto be = [&](size_t o) {
        return (unsigned(uint8_t(png[o])) << 24) | (unsigned(uint8_t(png[o + 1])) << 16) |
               (unsigned(uint8_t(png[o + 2])) << 8) | unsigned(uint8_t(png[o + 3]));
    };
    EXPECT_EQ(be(16), 1920u);
    EXPECT_EQ(be(20), 1080u);
}

TEST_F(HeadlessRun, WindowedSizeAppliesToTheHeadlessScreen) {
    std::ofstream(dir_ / "s.txt") << "frames 2\nshot small.png\n";
    RunResult r = RunGame(dir_.Path(), "--headless --windowed 640x480 --script s.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string png = ReadFile(dir_ / "small.png");
    ASSERT_GT(png.size(), 24u);
    // The two low bytes of each size are enough here: 640 is 2 * 256 + 128, and 480 is 1 * 256 +
    // 224.
    EXPECT_EQ(uint8_t(png[18]) * 256 + uint8_t(png[19]), 640);
    EXPECT_EQ(uint8_t(png[22]) * 256 + uint8_t(png[23]), 480);
}

// Both faults end with status 2 but with different messages. They share one copy of the assets, so
// the damaged run comes first and the file is removed after it.
TEST_F(HeadlessRun, DamagedOrMissingShippedFileStopsWithStatusTwo) {
    fs::path assets = CopyAssets();
    fs::path splash = assets / "templates/Splash.json";  // the first screen the game builds
    ASSERT_TRUE(fs::exists(splash));
    std::ofstream(dir_ / "s.txt") << "wait 1\n";

    std::ofstream(splash, std::ios::trunc) << "{ \"name\": \"Splash\", \"children\": [ ";
    RunResult damaged = RunGame(dir_.Path(), "--headless --script s.txt", "LD_ASSET_DIR=" + Quote(assets.string()));
    EXPECT_EQ(damaged.status, 2) << damaged.err;
    EXPECT_NE(damaged.err.find("[Resources] templates/Splash.json: malformed JSON"), std::string::npos)
        << damaged.err;

    fs::remove(splash);
    RunResult missing = RunGame(dir_.Path(), "--headless --script s.txt", "LD_ASSET_DIR=" + Quote(assets.string()));
    EXPECT_EQ(missing.status, 2) << missing.err;
    EXPECT_NE(missing.err.find("[Resources] templates/Splash.json: missing"), std::string::npos) << missing.err;
}

// Removes every node of that name from a template tree.
void DropNode(nlohmann::json& node, const std::string& name) {
    // Filters the children into a new array instead of erasing while iterating, then descends into
    // those that stay. A dropped node takes its whole subtree along, a node without a children
    // array ends the descent, and the starting node's own name is not looked at.
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return;
    nlohmann::json kept = nlohmann::json::array();
    for (auto& child : *it)
        if (!(child.is_object() && child.value("name", "") == name)) kept.push_back(child);
    *it = kept;
    for (auto& child : *it) DropNode(child, name);
}

// Damages one file per round in a fresh copy of the assets. The log must blame that very file,
// even when the game only meets it while loading something else.
TEST_F(HeadlessRun, DamagedContentOfAShippedFileStopsWithStatusTwoNamingThatFile) {
    struct Case {
        const char* file;  // relative to the asset dir
        // Edits the file's text in place; the loop writes the result back.
        std::function<void(std::string&)> damage;
        const char* logged;  // what the log must say about that file
    } cases[] = {
        // The carousel's view needs its home button: without it the menu would be a dead screen.
        {"templates/SelectMenu.json",
         [](std::string& text) {
             auto tree = nlohmann::json::parse(text);
             DropNode(tree, "homeButton");
             text = tree.dump();
         },
         "[Resources] templates/SelectMenu.json: [UiView] SelectMenu has no element 'homeButton'"},
        {"Localization/LocalizationData.json", [](std::string& text) { text.resize(text.size() / 2); },
         "[Resources] Localization/LocalizationData.json: [LocalizationService] 'Localization/LocalizationData' is damaged"},
        {"Localization/LanguageGroups.json", [](std::string& text) { text = R"({"groups": 7})"; },
         "[Resources] Localization/LanguageGroups.json: [LocalizationService] 'Localization/LanguageGroups' is damaged"},
        // A number too large for a double is the skeleton's fault, not the template's using it.
        {"skeletons/chef_bear.json",
         [](std::string& text) {
             // Only the first height is replaced. 1e309 is well-formed JSON syntax but does not
             // fit a double, which reaches a different error than broken syntax does.
             text = std::regex_replace(text, std::regex(R"("height": *[0-9.]+)"), R"("height": 1e309)",
                                       std::regex_constants::format_first_only);
         },
         "[Resources] skeletons/chef_bear.json: malformed JSON: number overflow"},
    };
    // Through the splash into the menu, where the carousel is built.
    std::ofstream(dir_ / "s.txt") << "wait 6\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path assets = CopyAssets();
        fs::path file = assets / c.file;
        ASSERT_TRUE(fs::exists(file));
        std::string text = ReadFile(file);
        const std::string before = text;
        c.damage(text);
        // If an asset changes so that the node or pattern is no longer found, the run would use
        // intact files; this reports that cause instead of a puzzling exit status.
        ASSERT_NE(text, before) << "the damage changed nothing";
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        RunResult r = RunGame(dir_.Path(), "--headless --script s.txt", "LD_ASSET_DIR=" + Quote(assets.string()));
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.logged), std::string::npos) << r.err;
        // Clears the way for the next round's copy, which would otherwise run into the files left
        // here.
        fs::remove_all(assets);
    }
}

// The second line cannot write its shot, because the folder does not exist. The run must end
// there: the log quotes the line, and the third line's file must not appear.
TEST_F(HeadlessRun, FailingScriptLineEndsTheRunWithItsNumberAndText) {
    std::ofstream(dir_ / "s.txt") << "frames 1\nshot /nonexistent-dir/x.png\nshot never.png\n";
    RunResult r = RunGame(dir_.Path(), "--headless --script s.txt");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("shot /nonexistent-dir/x.png"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "never.png"));
}

TEST_F(HeadlessRun, WithoutADisplayItSaysSoAndNamesHeadless) {
    // No X or Wayland: either the asked-for driver fails, or SDL falls back to offscreen.
    const char* envs[] = {"-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
                          "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent"};
    for (const char* env : envs) {
        RunResult r = RunGame(dir_.Path(), "", env);
        EXPECT_EQ(r.status, 1) << env << "\n" << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
        // One line of ours, not a cascade (system libraries may add their own).
        size_t ours = 0;
        // Each search starts one character after the last hit, so every occurrence of the tag
        // counts once.
        for (size_t p = r.err.find("[App]"); p != std::string::npos; p = r.err.find("[App]", p + 1)) ++ours;
        EXPECT_EQ(ours, 1u) << r.err;
    }
}

TEST_F(HeadlessRun, BadCommandLineIsAUsageError) {
    RunResult r = RunGame(dir_.Path(), "--windowed big");
    // 64 is the customary exit code for a usage error (EX_USAGE), distinct from the 2 for bad
    // assets and the 1 for a missing display.
    EXPECT_EQ(r.status, 64);
    EXPECT_NE(r.err.find("--windowed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    // A script that cannot be one: a directory once ran nothing and exited 0.
    for (const char* script : {".", "/dev/zero"}) {
        // The game runs inside the test's directory, so `.` names that directory itself.
        RunResult s = RunGame(dir_.Path(), std::string("--headless --script ") + script);
        EXPECT_EQ(s.status, 64) << script << "\n" << s.err;
        EXPECT_NE(s.err.find("--script wants a file"), std::string::npos) << s.err;
    }
}
