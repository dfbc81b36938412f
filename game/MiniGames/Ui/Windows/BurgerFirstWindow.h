#pragma once
// The burger's first step: mixing the dough.
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerFirstWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BurgerFirst"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::BurgerFirstWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
