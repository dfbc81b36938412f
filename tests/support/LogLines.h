/*
 * Registers a log sink on construction that appends each line it receives, with its level, to a
 * list the queries scan, and removes that sink on destruction.
 */
#pragma once
// Collects log lines while alive, for tests that check what was reported.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogLines {
public:
    LogLines() {
        id_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
            lines_.push_back({level, line});
        });
    }
    ~LogLines() { engine::Log::RemoveSink(id_); }
    // The sink captures this object's address, and a copy would hold the same id and remove the
    // original's sink when destroyed.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // This is the live list, so a line logged while a caller iterates over it can invalidate the
    // iterators.
    const std::vector<Line>& All() const { return lines_; }
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (auto& l : lines_) n += l.level == level;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (auto& l : lines_)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool Contains(engine::LogLevel level, const std::string& part) const {
        // Level and text must match on the same line.
        for (auto& l : lines_)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    // The sink stays registered, so later lines are still collected.
    void Clear() { lines_.clear(); }

private:
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace testsupport
