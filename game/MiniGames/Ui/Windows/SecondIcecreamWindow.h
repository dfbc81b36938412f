#pragma once
// The ice cream's second step: three pours of the mixture, the cherry, the orange and the chocolate.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamSecond"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamSecondWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
