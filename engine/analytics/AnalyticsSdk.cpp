/*
 * Passes events to the one active reporter, or queues them in process-wide state until Activate
 * supplies a reporter and delivers the queue in order.
 */
#include "engine/analytics/AnalyticsSdk.h"

#include <deque>
#include <utility>

namespace engine::analytics {
namespace {

struct HeldEvent {
    std::string name;
    ParamMap params;
};

struct SdkState {
    std::shared_ptr<IAnalyticsReporter> reporter;
    std::deque<HeldEvent> held;
};

SdkState& S() {
    static SdkState s;
    return s;
}

}  // namespace

void AnalyticsSdk::ReportEvent(const std::string& name, const ParamMap& params) {
    auto& s = S();
    if (s.reporter) {
        s.reporter->Report(name, params);
        return;
    }
    // Dropping before the push keeps the size within the limit: the 257th event displaces the
    // first.
    if (s.held.size() >= kMaxHeldEvents) s.held.pop_front();
    s.held.push_back({name, params});
}

void AnalyticsSdk::Activate(std::shared_ptr<IAnalyticsReporter> reporter) {
    auto& s = S();
    s.reporter = std::move(reporter);
    if (!s.reporter) return;
    // Emptied before delivery, so an event reported from inside Report cannot alter the deque
    // being walked.
    std::deque<HeldEvent> held;
    held.swap(s.held);
    for (auto& e : held) s.reporter->Report(e.name, e.params);
}

bool AnalyticsSdk::IsActive() { return S().reporter != nullptr; }

void AnalyticsSdk::Reset() {
    S().reporter.reset();
    S().held.clear();
}

}  // namespace engine::analytics
