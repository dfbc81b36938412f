#pragma once
// The cake's second step: paper forms on the tray, then the batter poured into them.
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondCakeWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondCake"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::SecondCakeController>(); }
};

}  // namespace MiniGames::Ui::Windows
