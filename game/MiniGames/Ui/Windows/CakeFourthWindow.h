#pragma once
// The cake's fourth step: a piping bag of cream onto each baked cupcake.
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class CakeFourthWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FourthCake"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::FourthCakeWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
