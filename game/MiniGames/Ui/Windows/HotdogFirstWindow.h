#pragma once
// The hot dog's first step: mixing the dough.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogFirstWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogFirst"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogFirstWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
