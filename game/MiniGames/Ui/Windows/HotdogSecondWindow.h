#pragma once
// The hot dog's second step: shaping the bun.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSecond/HotdogSecondWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogSecondWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogSecond"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogSecondWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
