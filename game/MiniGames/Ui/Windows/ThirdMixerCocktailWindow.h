/*
 * Adds ThirdWindowMixerController to the window named "MixerCocktail"; the "Third" in the class
 * name is absent from the name used for lookups.
 */
#pragma once
// The cocktail's blender.
#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class ThirdMixerCocktailWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "MixerCocktail"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::ThirdWindowMixerController>(); }
};

}  // namespace MiniGames::Ui::Windows
