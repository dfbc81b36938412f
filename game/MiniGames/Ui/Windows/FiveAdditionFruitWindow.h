/*
 * Ties the window name "FiveAdditionFruit" to FiveWindowAdditionFruitController, the one
 * controller it adds; the name must stay equal to the EWindow text for lookups by enum.
 */
#pragma once
// The cocktail's pour and decorations.
#include "MiniGames/Ui/MiniGames/Coctail/FiveAdditionFruit/FiveWindowAdditionFruitController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FiveAdditionFruitWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FiveAdditionFruit"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::FiveWindowAdditionFruitController>(); }
};

}  // namespace MiniGames::Ui::Windows
