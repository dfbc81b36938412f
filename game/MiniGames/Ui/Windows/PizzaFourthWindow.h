/*
 * Sets up the "PizzaFourth" window with PizzaFourthWindowController alone; it is a plain window,
 * without the pop-up interface that FinishWindow adds.
 */
#pragma once
// The pizza's fourth step: toppings.
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class PizzaFourthWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "PizzaFourth"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::PizzaFourthWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
