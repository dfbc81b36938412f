#pragma once
// The burger's fifth step: frying the main ingredient.
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerFiveWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BurgerFive"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::FiveBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
