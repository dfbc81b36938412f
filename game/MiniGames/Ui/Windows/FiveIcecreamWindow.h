#pragma once
// The ice cream's fifth step: choosing the form.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFive/IcecreamFiveWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FiveIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamFive"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamFiveWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
