#pragma once
// The sound table the sound service plays from.
namespace Tools::Sounds {

class SettingsSoundsSelection;

class IAudioManagerSelect {
public:
    virtual ~IAudioManagerSelect() = default;
    virtual SettingsSoundsSelection& SettingsSound() = 0;
};

}  // namespace Tools::Sounds
