/*
 * Binds SecondWindowWatermelonController to the name "SecondWatermelon", which carries the same
 * "Second" prefix as the cocktail's other fruit games in EWindow.
 */
#pragma once
// The cocktail's melon-ball game.
#include "MiniGames/Ui/MiniGames/Coctail/SecondWatermelon/SecondWindowWatermelonController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondWatermelonWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondWatermelon"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::SecondWindowWatermelonController>(); }
};

}  // namespace MiniGames::Ui::Windows
