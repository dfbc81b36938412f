#pragma once
// The burger's third step: baking the bun.
#include "MiniGames/Ui/MiniGames/Burger/BurgerThird/ThirdBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerThirdWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BurgerThird"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::ThirdBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
