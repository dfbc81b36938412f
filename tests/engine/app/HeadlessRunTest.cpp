// The real binary, run headless the way scripts and players start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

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
    std::string cmd = "cd " + Quote(dir.string()) + " && env " + env + " " +
                      Quote(binary) + " " + args + " </dev/null 2>" + Quote(errFile.string()) + " >/dev/null";
    int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = ReadFile(errFile);
    return r;
}

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (Env("LD_BINARY").empty() || Env("LD_ASSET_DIR").empty())
            GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    }
    // A private copy of the shipped assets to damage.
    fs::path CopyAssets() {
        fs::path copy = dir_ / "assets";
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
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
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
    EXPECT_EQ(uint8_t(png[18]) * 256 + uint8_t(png[19]), 640);
    EXPECT_EQ(uint8_t(png[22]) * 256 + uint8_t(png[23]), 480);
}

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
        for (size_t p = r.err.find("[App]"); p != std::string::npos; p = r.err.find("[App]", p + 1)) ++ours;
        EXPECT_EQ(ours, 1u) << r.err;
    }
}

TEST_F(HeadlessRun, BadCommandLineIsAUsageError) {
    RunResult r = RunGame(dir_.Path(), "--windowed big");
    EXPECT_EQ(r.status, 64);
    EXPECT_NE(r.err.find("--windowed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
}
