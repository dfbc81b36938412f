#pragma once
// The analytics SDK's start-up object, instantiated once by the project installer. It picks
// the start-up object for the recorded target platform (the iPhone one for "iPhone", the
// Android one for everything else) and activates a reporter writing "analytics.jsonl" in the
// data directory. A second instantiation is ignored with a warning.
#include <filesystem>
#include <string>

namespace engine::analytics {

class AnalyticsStartup {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Default: the platform this build runs on, the app's data directory.
    static void Instantiate();
    static void Instantiate(const std::string& recordedPlatform, const std::filesystem::path& dataDirectory);
    // "iPhone" → "iPhone", anything else → "Android".
    static std::string StartupObjectFor(const std::string& recordedPlatform);
    static bool IsInstantiated();
    static void Reset();  // tests
};

}  // namespace engine::analytics
