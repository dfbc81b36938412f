#include "engine/analytics/JsonLinesReporter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine::analytics {

std::string JsonLinesReporter::Line(const std::string& name, const ParamMap& params) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = params.ToJson();
    // Replace rather than throw on invalid UTF-8: an odd byte in a name must not stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesReporter::Report(const std::string& name, const ParamMap& params) {
    FileStatus status = Files::Append(file_, Line(name, params) + "\n");
    if (!status) {
        if (!failing_) Log::Error("JsonLinesReporter", "Analytics event not written: " + status.error);
        failing_ = true;
        return;
    }
    failing_ = false;
}

}  // namespace engine::analytics
