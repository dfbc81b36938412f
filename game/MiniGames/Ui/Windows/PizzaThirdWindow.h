#pragma once
// The pizza's third step: sauce and cheese.
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class PizzaThirdWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "PizzaThird"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::PizzaThirdWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
