#pragma once
// Runs the real game binary headless on a script, the way the end-to-end playthroughs do:
// in its own temporary directory, with its own data directory, under the leak check, and
// with its log kept for the test to read.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

struct GameRun {
    int status = -1;   // the exit status, -1 when the binary did not exit normally
    std::string log;   // the --log file
    std::string err;   // standard error
    std::filesystem::path dataDir;
};

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A shell word that stands for `s` exactly.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs LD_BINARY with `script` in `dir`; `extra` are more command-line words (already quoted).
inline GameRun RunGame(const TempDir& dir, const std::string& script, const std::string& extra = "") {
    namespace fs = std::filesystem;
    fs::path scriptFile = dir / "play.txt", log = dir / "play.log", err = dir / "play.err";
    std::ofstream(scriptFile) << script;
    GameRun run;
    run.dataDir = dir / "data";
    std::string cmd = "cd " + Quote(dir.Path().string()) + " && " + Quote(Env("LD_BINARY")) + " --headless --data-dir " +
                      Quote(run.dataDir.string()) + " --script " + Quote(scriptFile.string()) + " --log " +
                      Quote(log.string()) + " " + extra + " </dev/null >/dev/null 2>" + Quote(err.string());
    int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.log = ReadFile(log);
    run.err = ReadFile(err);
    return run;
}

// The analytics events in the order the log has them, from the first one that contains `from`.
inline std::vector<std::string> EventsFrom(const std::string& log, const std::string& from) {
    const std::string prefix = "[AnalyticService] Analytic report: ";
    std::vector<std::string> out;
    std::istringstream in(log);
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string event = line.substr(prefix.size());
        started = started || event.find(from) != std::string::npos;
        if (started) out.push_back(event);
    }
    return out;
}

}  // namespace testsupport
