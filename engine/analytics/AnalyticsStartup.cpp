#include "engine/analytics/AnalyticsStartup.h"

#include <memory>

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/JsonLinesReporter.h"
#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"

namespace engine::analytics {
namespace {
bool g_instantiated = false;
}

std::string AnalyticsStartup::StartupObjectFor(const std::string& recordedPlatform) {
    return recordedPlatform == "iPhone" ? "iPhone" : "Android";
}

void AnalyticsStartup::Instantiate() {
    const std::string platform = AppServices::Platform() == "iOS" ? "iPhone" : AppServices::Platform();
    Instantiate(platform, AppServices::DataDirectory());
}

void AnalyticsStartup::Instantiate(const std::string& recordedPlatform, const std::filesystem::path& dataDirectory) {
    if (g_instantiated) {
        Log::Warning("AnalyticsStartup", "Already instantiated; ignored");
        return;
    }
    g_instantiated = true;
    // Both start-up objects write the same local file on this build; the choice is kept so
    // that a store build can plug its own SDK behind either.
    const std::filesystem::path file = dataDirectory / kFileName;
    AnalyticsSdk::Activate(std::make_shared<JsonLinesReporter>(file));
    Log::Info("AnalyticsStartup",
              "Analytics on (" + StartupObjectFor(recordedPlatform) + " start-up object), events go to " + file.string());
}

bool AnalyticsStartup::IsInstantiated() { return g_instantiated; }

void AnalyticsStartup::Reset() {
    g_instantiated = false;
    AnalyticsSdk::Reset();
}

}  // namespace engine::analytics
