/*
 * Gives the oven step its window name and its one controller, BakerPizzaController, which is left
 * to run the step itself.
 */
#pragma once
// The pizza's oven step.
#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BakerPizzaWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BakerPizza"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::BakerPizzaController>(); }
};

}  // namespace MiniGames::Ui::Windows
