#pragma once
// The hot dog's sixth step: the toppings.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogSix/HotdogSixWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogSixWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogSix"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::HotdogSixWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
