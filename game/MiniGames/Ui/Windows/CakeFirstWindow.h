#pragma once
// The cake's first step: mixing the dough.
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class CakeFirstWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "CakeFirstWindow"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::FirstCakeWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
