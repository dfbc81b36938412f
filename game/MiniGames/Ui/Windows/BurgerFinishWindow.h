#pragma once
// The burger's last step: the finished burger and the cheer.
#include "MiniGames/Ui/MiniGames/Burger/BurgerFinish/FinishBurgerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class BurgerFinishWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "BurgerFinish"; }

protected:
    void AddControllers() override { AddController<MiniGames::Burger::FinishBurgerController>(); }
};

}  // namespace MiniGames::Ui::Windows
