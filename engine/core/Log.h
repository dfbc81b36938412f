#pragma once
// One line per message, "[Reporter] text", to standard error and optionally a file. Control
// characters in either part are written as escapes (\n, \x1b, \u2028 ...), so no text can
// break a message into lines or make one that looks like another reporter's.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view reporter, std::string_view message);
    static void Warning(std::string_view reporter, std::string_view message);
    static void Error(std::string_view reporter, std::string_view message);
    static void Write(LogLevel level, std::string_view reporter, std::string_view message);

    // Also append every line to this file (truncated when opened). Empty path closes it.
    static bool OpenFile(const std::string& path);
    static void SetStderrEnabled(bool enabled);
    // Tests capture lines; the returned id removes the sink again.
    using Sink = std::function<void(LogLevel, const std::string& line)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
