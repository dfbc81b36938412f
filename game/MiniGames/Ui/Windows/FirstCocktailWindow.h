#pragma once
// The cocktail's first step: two fruits into the jug.
#include "MiniGames/Ui/MiniGames/Coctail/FirstCocktail/FirstWindowCocktailController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FirstCocktailWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FirstCocktail"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::FirstWindowCocktailController>(); }
};

}  // namespace MiniGames::Ui::Windows
