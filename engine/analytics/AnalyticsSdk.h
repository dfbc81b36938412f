#pragma once
// The analytics SDK the game reports to: one operation, ReportEvent(name, parameters).
//
// Events go to the active reporter. Until the start-up object activates one, events are
// held (at most kMaxHeldEvents, the oldest dropped first) and handed over on activation, so
// nothing reported during start-up is lost. Main thread only.
#include <memory>
#include <string>

#include "engine/analytics/ParamMap.h"

namespace engine::analytics {

class IAnalyticsReporter {
public:
    virtual ~IAnalyticsReporter() = default;
    virtual void Report(const std::string& name, const ParamMap& params) = 0;
};

class AnalyticsSdk {
public:
    static constexpr size_t kMaxHeldEvents = 256;

    static void ReportEvent(const std::string& name, const ParamMap& params);

    // Replaces the reporter and delivers the held events to it.
    static void Activate(std::shared_ptr<IAnalyticsReporter> reporter);
    static bool IsActive();
    // Drops the reporter and the held events (tests).
    static void Reset();
};

}  // namespace engine::analytics
