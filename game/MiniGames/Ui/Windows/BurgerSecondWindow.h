#pragma once
// The burger's second step: shaping the bun.
#include "MiniGames/Ui/MiniGames/Burger/BurgerSecond/SecondBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerSecondWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondBurger"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::SecondBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
