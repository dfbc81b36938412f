#pragma once
// The cake's fifth step: decorations onto the creamed cupcakes, then next.
#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class CakeFiveWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FiveCake"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::FiveCakeWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
