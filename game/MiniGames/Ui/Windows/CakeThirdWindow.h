#pragma once
// The cake's third step: baking the cupcakes.
#include "MiniGames/Ui/MiniGames/Cake/CakeThird/ThirdCakeWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class CakeThirdWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "CakeThird"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::ThirdCakeWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
