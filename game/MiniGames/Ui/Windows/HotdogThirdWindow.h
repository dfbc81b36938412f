#pragma once
// The hot dog's third step: baking the bun.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogThird/HotdogThirdWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogThirdWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogThird"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogThirdWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
