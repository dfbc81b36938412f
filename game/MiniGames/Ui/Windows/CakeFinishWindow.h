#pragma once
// The cake's finish: the cupcakes the child made, and a cheering animal.
#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class CakeFinishWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "CakeFinish"; }

protected:
    void AddControllers() override { AddController<MiniGames::Cake::FinishCakeWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
