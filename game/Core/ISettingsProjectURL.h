#pragma once
// The settings window's outward links: entry 0 the terms of use, entry 1 the privacy policy.
#include <string>
#include <vector>

namespace Core {

struct SettingsProjectURLSelection {
    std::string name;
    std::string url;
};

class ISettingsProjectURL {
public:
    virtual ~ISettingsProjectURL() = default;
    virtual const std::vector<SettingsProjectURLSelection>& SettingURL() const = 0;
};

}  // namespace Core
