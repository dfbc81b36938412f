#pragma once
// The link list shipped as a data asset (assets/Settings/ProjectURL.json):
//   [ {"name": "Terms of use", "url": "https://..."}, {"name": "Privacy policy", "url": "https://..."} ]
#include <string>
#include <vector>

#include "Core/ISettingsProjectURL.h"
#include "engine/di/Roles.h"

namespace Core {

class SettingsProjectURL : public ISettingsProjectURL {
public:
    using Interfaces = engine::di::InterfaceList<ISettingsProjectURL>;
    static constexpr const char* kAsset = "Settings/ProjectURL.json";

    explicit SettingsProjectURL(std::vector<SettingsProjectURLSelection> links) : links_(std::move(links)) {}
    // Reads the shipped list; throws engine::AssetError when it is missing, malformed or has
    // fewer than the two links the settings window needs.
    static SettingsProjectURL LoadShipped();

    const std::vector<SettingsProjectURLSelection>& SettingURL() const override { return links_; }

private:
    std::vector<SettingsProjectURLSelection> links_;
};

}  // namespace Core
