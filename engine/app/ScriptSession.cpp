#include "engine/app/ScriptSession.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/automation/AutomationHost.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Interim interpreter for the time and picture verbs; the full automation driver replaces it.
bool RunLine(AutomationHost& host, const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb) || verb[0] == '#') return true;
    if (verb == "wait") {
        double seconds = 0;
        if (!(in >> seconds) || seconds < 0) return error = "wait wants SECONDS", false;
        host.AdvanceFrames(int(std::ceil(seconds / host.FrameDuration() - 1e-6)));
        return true;
    }
    if (verb == "frames") {
        int n = 0;
        if (!(in >> n) || n < 0) return error = "frames wants N", false;
        host.AdvanceFrames(n);
        return true;
    }
    if (verb == "shot") {
        std::string file;
        if (!(in >> file)) return error = "shot wants FILE", false;
        return host.SaveScreenshot(file, error);
    }
    if (verb == "quit") {
        host.RequestQuit();
        return true;
    }
    error = "unknown verb " + verb;
    return false;
}

}  // namespace

int RunScript(AutomationHost& host, const std::string& script) {
    std::ifstream file;
    bool fromStdin = script == "-";
    if (!fromStdin) {
        file.open(script);
        if (!file) {
            Log::Error("Script", "Cannot open " + script);
            return 1;
        }
    }
    std::istream& in = fromStdin ? std::cin : file;
    std::string line;
    int number = 0, status = 0;
    bool quit = false;
    while (!quit && std::getline(in, line)) {
        ++number;
        std::string error;
        quit = line.rfind("quit", 0) == 0;
        if (!RunLine(host, line, error)) {
            status = 1;
            if (!fromStdin) {
                Log::Error("Script", script + ":" + std::to_string(number) + ": " + line + ": " + error);
                return status;
            }
            std::cout << "error: " << line << ": " << error << std::endl;
        }
    }
    return status;
}

}  // namespace engine
