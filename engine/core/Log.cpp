#include "engine/core/Log.h"

#include <cstdio>
#include <string>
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
// Control characters in a reporter or message (a name from the promotion feed, a path) would
// let outside text start a line of its own that reads like ours; they are written as escapes.
// Besides the C0 range and DEL this covers the C1 controls and the Unicode line and paragraph
// separators, in their UTF-8 form.
void AppendEscaped(std::string& line, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    auto escape = [&](unsigned code, int digits) {
        line += digits == 2 ? "\\x" : "\\u";
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) line += hex[(code >> shift) & 15];
    };
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        auto next = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\t') line += "\\t";
        else if (c < 0x20 || c == 0x7f) escape(c, 2);
        else if (c == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f) {
            escape(next(1), 4);
            i += 1;
        } else if (c == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
            escape(0x2000u | (next(2) & 0x3fu), 4);
            i += 2;
        } else {
            line += char(c);
        }
    }
}
}  // namespace

void Log::Info(std::string_view r, std::string_view m) { Write(LogLevel::Info, r, m); }
void Log::Warning(std::string_view r, std::string_view m) { Write(LogLevel::Warning, r, m); }
void Log::Error(std::string_view r, std::string_view m) { Write(LogLevel::Error, r, m); }

void Log::Write(LogLevel level, std::string_view reporter, std::string_view message) {
    std::string line;
    line.reserve(reporter.size() + message.size() + 3);
    line += '[';
    AppendEscaped(line, reporter);
    line += "] ";
    AppendEscaped(line, message);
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
