#pragma once
// The burger's fourth step: cutting the bun.
#include "MiniGames/Ui/MiniGames/Burger/BurgerFourth/FourthBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerFourthWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FourthBurger"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::FourthBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
