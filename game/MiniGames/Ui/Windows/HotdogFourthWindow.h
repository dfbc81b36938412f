#pragma once
// The hot dog's fourth step: cutting the bun.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFourth/HotdogFourthWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogFourthWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogFourth"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogFourthWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
