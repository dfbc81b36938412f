#pragma once
// The cocktail's slicing game for qiwi, pear, peach and banana.
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondFruitNinjaWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondFruitNinja"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::SecondWindowFruitNinjaController>(); }
};

}  // namespace MiniGames::Ui::Windows
