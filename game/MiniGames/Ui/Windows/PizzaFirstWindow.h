#pragma once
// The pizza's first step: mixing the dough.
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class PizzaFirstWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "PizzaFirst"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::PizzaFirstWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
