#pragma once
// The finish window: a pop-up over the game's own finish step.
#include "MiniGames/Ui/Finish/FinishController.h"
#include "Tessel/Abstracts/WindowBase.h"
#include "Tessel/Interfaces/IPopUp.h"

namespace MiniGames::Ui::Windows {

class FinishWindow : public Tessel::WindowBase, public Tessel::IPopUp {
public:
    std::string Name() const override { return "Finish"; }

protected:
    void AddControllers() override { AddController<Finish::FinishController>(); }
};

}  // namespace MiniGames::Ui::Windows
