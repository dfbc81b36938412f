#pragma once
// Logs each event as one dotted line and reports it to the analytics SDK as the event named
// by element 0 with the rest of the elements as a nested parameter map.
#include "Tools/Analytic/IAnalyticService.h"
#include "engine/analytics/ParamMap.h"
#include "engine/di/Roles.h"

namespace Tools::Analytic {

class AnalyticService : public IAnalyticService {
public:
    using Interfaces = engine::di::InterfaceList<IAnalyticService>;

    void SendEventSafe(const EventMessage& eventMessage) override;

    // {} for no parameters, {p: {}} for one, {p0: p1} for two, {p0: {p1: p2}} for three ...
    static engine::analytics::ParamMap BuildParameters(const std::vector<std::string>& parameters);
};

}  // namespace Tools::Analytic
