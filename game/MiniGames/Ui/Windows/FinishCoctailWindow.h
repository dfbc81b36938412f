#pragma once
// The finished cocktail and the cheer before the shared finish window.
#include "MiniGames/Ui/MiniGames/Coctail/FinishCoctail/FinishCoctailWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FinishCoctailWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FinishCoctail"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::FinishCoctailWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
