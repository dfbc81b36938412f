#pragma once
// The ice cream's sixth step: three scoops onto the form.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SixIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamSix"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamSixWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
