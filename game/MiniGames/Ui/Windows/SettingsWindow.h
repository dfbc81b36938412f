#pragma once
// The settings, a pop-up on the Project layer that leaves the windows under it visible.
#include "MiniGames/Ui/Settings/SettingsController.h"
#include "Tessel/Abstracts/WindowBase.h"
#include "Tessel/Interfaces/INoneHidden.h"
#include "Tessel/Interfaces/IPopUp.h"

namespace MiniGames::Ui::Windows {

class SettingsWindow : public Tessel::WindowBase, public Tessel::IPopUp, public Tessel::INoneHidden {
public:
    std::string Name() const override { return "Settings"; }

protected:
    void AddControllers() override { AddController<Settings::SettingsController>(); }
};

}  // namespace MiniGames::Ui::Windows
