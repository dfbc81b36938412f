#pragma once
// The cocktail's dish game: strawberry, orange or blueberry cut onto a dish.
#include "MiniGames/Ui/MiniGames/Coctail/SecondDivideFruit/SecondWindowDivideFruitController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondDivideFruitWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondDivideFruit"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::SecondWindowDivideFruitController>(); }
};

}  // namespace MiniGames::Ui::Windows
