#include "Tools/Analytic/AnalyticService.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/core/Log.h"

namespace Tools::Analytic {

engine::analytics::ParamMap AnalyticService::BuildParameters(const std::vector<std::string>& parameters) {
    engine::analytics::ParamMap map;
    engine::analytics::ParamMap* cursor = &map;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i + 2 == parameters.size()) {
            cursor->Set(parameters[i], parameters[i + 1]);
            break;
        }
        cursor = &cursor->SetMap(parameters[i]);
    }
    return map;
}

void AnalyticService::SendEventSafe(const EventMessage& eventMessage) {
    // The catalogue never builds an empty message; one from elsewhere has no event name to
    // report under, so it is refused instead of read past its end.
    if (eventMessage.empty()) {
        engine::Log::Error("AnalyticService", "Empty analytic event ignored");
        return;
    }
    std::string line;
    for (size_t i = 0; i < eventMessage.size(); ++i) {
        if (i) line += '.';
        line += eventMessage[i];
    }
    engine::Log::Info("AnalyticService", "Analytic report: " + line);

    const std::vector<std::string> parameters(eventMessage.begin() + 1, eventMessage.end());
    engine::analytics::AnalyticsSdk::ReportEvent(eventMessage[0], BuildParameters(parameters));
}

}  // namespace Tools::Analytic
