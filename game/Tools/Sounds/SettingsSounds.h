#pragma once
// The shipped sound table asset ("sounds/SettingsSounds.json" under the asset directory).
#include <memory>
#include <string>

#include "Tools/Sounds/IAudioManagerSelect.h"
#include "Tools/Sounds/SettingsSoundsSelection.h"
#include "engine/di/Roles.h"

namespace Tools::Sounds {

class SettingsSounds : public IAudioManagerSelect {
public:
    using Interfaces = engine::di::InterfaceList<IAudioManagerSelect>;
    static constexpr const char* kAssetName = "sounds/SettingsSounds.json";

    explicit SettingsSounds(SettingsSoundsSelection selection) : selection_(std::move(selection)) {}
    // Reads the table from the asset directory; throws engine::AssetError when the file is
    // missing or malformed, SoundTableError when a row is wrong.
    static std::shared_ptr<SettingsSounds> Load(const std::string& assetName = kAssetName);

    SettingsSoundsSelection& SettingsSound() override { return selection_; }

private:
    SettingsSoundsSelection selection_;
};

}  // namespace Tools::Sounds
