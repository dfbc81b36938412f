// The monkey player as a test tool: a seed replays the same game, and a run that loses the way
// home fails with its seed and the command that replays it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::Env;
using testsupport::Quote;
using testsupport::ReadFile;

namespace {

struct MonkeyRun {
    int status = -1;
    std::string err, trace;
};

// One monkey run in `dir`; `env` goes before the program (e.g. "LD_ASSET_DIR=x").
MonkeyRun RunMonkey(const fs::path& dir, const std::string& args, const std::string& name,
                    const std::string& env = {}) {
    const fs::path monkey = fs::path(Env("LD_BINARY")).parent_path() / "littledishes-monkey";
    const fs::path err = dir / (name + ".err"), trace = dir / (name + ".trace");
    std::string cmd = "cd " + Quote(dir.string()) + " && env " + env + " " + Quote(monkey.string()) +
                      " --headless " + args + " --trace " + Quote(trace.string()) + " </dev/null >/dev/null 2>" +
                      Quote(err.string());
    int raw = std::system(cmd.c_str());
    MonkeyRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = ReadFile(err);
    r.trace = ReadFile(trace);
    return r;
}

// Sets a field of every component of that type on the nodes of that name in a template tree.
void SetOnNodes(nlohmann::json& node, const std::string& name, const std::string& type, const std::string& field,
                const nlohmann::json& value) {
    if (node.value("name", "") == name && node.contains("components"))
        for (auto& c : node["components"])
            if (c.value("type", "") == type) c[field] = value;
    if (node.contains("children"))
        for (auto& child : node["children"]) SetOnNodes(child, name, type, field, value);
}

class Monkey : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    }
    testsupport::TempDir dir_;
};

TEST_F(Monkey, TheSameSeedPlaysTheSameGame) {
    // Half the gestures aim at what is on screen, so equal traces mean the game went the same way.
    const std::string args = "--dish Cake --events 40 --seed 7";
    MonkeyRun first = RunMonkey(dir_.Path(), args, "first");
    MonkeyRun again = RunMonkey(dir_.Path(), args, "again");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(first.trace.find("\n"), std::string::npos);
    EXPECT_EQ(first.trace, again.trace);
    MonkeyRun other = RunMonkey(dir_.Path(), "--dish Cake --events 40 --seed 8", "other");
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(other.trace, first.trace);
}

TEST_F(Monkey, ALostWayHomeFailsWithTheSeedAndTheReplay) {
    // The dish's home button is drawn but no longer answers.
    const fs::path assets = dir_ / "assets";
    fs::copy(Env("LD_ASSET_DIR"), assets, fs::copy_options::recursive);
    const fs::path file = assets / "templates" / "GeneralScene.json";
    nlohmann::json tree = nlohmann::json::parse(ReadFile(file));
    const std::string before = tree.dump();
    SetOnNodes(tree, "homeButton", "Button", "interactable", false);
    ASSERT_NE(tree.dump(), before);
    std::ofstream(file, std::ios::trunc) << tree.dump();

    MonkeyRun r = RunMonkey(dir_.Path(), "--dish Pizza --events 5 --seed 3", "lost", "LD_ASSET_DIR=" + Quote(assets.string()));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("monkey: FAILED at event 5 of 5 (Pizza, seed 3): no way home"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("replay: littledishes-monkey --headless --dish Pizza --events 5 --seed 3"), std::string::npos)
        << r.err;
}

}  // namespace
