#pragma once
// The ice cream's fourth step: shutting the freezer.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FourthIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamFourth"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamFourthWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
