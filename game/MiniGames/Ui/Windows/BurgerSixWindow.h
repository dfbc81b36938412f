/*
 * Registers SixBurgerController as the sole controller of the window named BurgerSix; the class
 * keeps no state and adds no behaviour of its own.
 */
#pragma once
// The burger's sixth step: assembling it.
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerSixWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BurgerSix"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::SixBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
