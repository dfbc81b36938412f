#pragma once
// The pizza's second step: rolling the dough.
#include "MiniGames/Ui/MiniGames/Pizza/PizzaSecond/PizzaSecondWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class PizzaSecondWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "PizzaSecond"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::PizzaSecondWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
