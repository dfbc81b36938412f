#pragma once
// The real game binary, run headless on a script by an end-to-end test, and what its log says.
// The child runs under the leak check like the unit tests (TestEnvironment.cpp passes the
// suppressions on), so a leak fails its exit status.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// LD_BINARY and LD_ASSET_DIR name the game and its assets; without them the tests skip.
inline bool HaveGameBinary() { return !Env("LD_BINARY").empty() && !Env("LD_ASSET_DIR").empty(); }

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A single-quoted shell word.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct GameRun {
    int status = -1;
    std::string out, err, log;
};

// One launch in `dir` (its working directory): the script is written to `name`.txt and the
// output, errors and log go beside it; the data directory is `data` (dir/"data" when empty).
inline GameRun RunGame(const std::filesystem::path& dir, const std::string& script, const std::string& name = "play",
                       std::filesystem::path data = {}) {
    if (data.empty()) data = dir / "data";
    std::filesystem::path file = dir / (name + ".txt"), out = dir / (name + ".out"), err = dir / (name + ".err"),
                          log = dir / (name + ".log");
    std::ofstream(file) << script;
    std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(Env("LD_BINARY")) + " --headless --data-dir " +
                      Quote(data.string()) + " --script " + Quote(file.string()) + " --log " + Quote(log.string()) +
                      " </dev/null >" + Quote(out.string()) + " 2>" + Quote(err.string());
    int raw = std::system(cmd.c_str());
    GameRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    r.log = ReadFile(log);
    return r;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The analytics events in the order the log reports them, without the log line's prefix.
inline std::vector<std::string> AnalyticsEvents(const std::string& log) {
    const std::string prefix = "[AnalyticService] Analytic report: ";
    std::vector<std::string> out;
    for (auto& line : Lines(log))
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
}

// The step events of one game ("use.sugar" … for "start.game.hotdog") in the order they came.
inline std::vector<std::string> StepEvents(const std::string& log, const std::string& game) {
    const std::string prefix = "funnel." + game + ".";
    std::vector<std::string> out;
    for (auto& event : AnalyticsEvents(log))
        if (event.rfind(prefix, 0) == 0) out.push_back(event.substr(prefix.size()));
    return out;
}

}  // namespace testsupport
