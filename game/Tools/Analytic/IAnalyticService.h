#pragma once
// Reports analytics events built by AnalyticConstants.
#include <string>
#include <vector>

namespace Tools::Analytic {

// The event name followed by the path of nested parameter names.
using EventMessage = std::vector<std::string>;

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual void SendEventSafe(const EventMessage& eventMessage) = 0;
};

}  // namespace Tools::Analytic
