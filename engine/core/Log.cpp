#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool toStderr = true;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(std::string_view r, std::string_view m) { Write(LogLevel::Info, r, m); }
void Log::Warning(std::string_view r, std::string_view m) { Write(LogLevel::Warning, r, m); }
void Log::Error(std::string_view r, std::string_view m) { Write(LogLevel::Error, r, m); }

void Log::Write(LogLevel level, std::string_view reporter, std::string_view message) {
    std::string line;
    line.reserve(reporter.size() + message.size() + 3);
    line += '[';
    line += reporter;
    line += "] ";
    line += message;
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
        if (s.file) {
            std::fprintf(s.file, "%s\n", line.c_str());
            std::fflush(s.file);
        }
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, line);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace engine
