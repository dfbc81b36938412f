#pragma once
// The hot dog's fifth step: frying the sausage.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFive/HotdogFiveWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogFiveWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogFive"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogFiveWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
