#pragma once
// The pizza's own finish step: the baked pizza and a cheering animal.
#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FinishPizzaWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FinishPizza"; }

protected:
    void AddControllers() override { AddController<MiniGames::Pizza::FinishPizzaController>(); }
};

}  // namespace MiniGames::Ui::Windows
