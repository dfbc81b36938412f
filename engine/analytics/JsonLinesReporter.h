#pragma once
// Appends each event as one JSON line, {"event": name, "params": {...}}, to a file.
// A failed write is logged once (and again after a write succeeded); the game goes on.
#include <filesystem>

#include "engine/analytics/AnalyticsSdk.h"

namespace engine::analytics {

class JsonLinesReporter : public IAnalyticsReporter {
public:
    explicit JsonLinesReporter(std::filesystem::path file) : file_(std::move(file)) {}
    void Report(const std::string& name, const ParamMap& params) override;
    const std::filesystem::path& File() const { return file_; }

    // The JSON line for one event, without the newline.
    static std::string Line(const std::string& name, const ParamMap& params);

private:
    std::filesystem::path file_;
    bool failing_ = false;
};

}  // namespace engine::analytics
