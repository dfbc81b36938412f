#pragma once
// The cocktail's preparation step: a fruit is peeled or cut open, then routed to its mini-game.
#include "MiniGames/Ui/MiniGames/Coctail/SecondClearFruit/SecondWindowClearFruitCocktailController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SecondClearFruitCocktailWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SecondClearFruitCocktail"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::SecondWindowClearFruitCocktailController>(); }
};

}  // namespace MiniGames::Ui::Windows
