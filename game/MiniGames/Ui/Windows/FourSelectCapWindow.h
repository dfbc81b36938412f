/*
 * Supplies the "FourSelectCap" window, whose single controller is FourWindowSelectCapController;
 * the name has to match the EWindow text exactly, or name lookup misses it.
 */
#pragma once
// The cocktail's choice of cup.
#include "MiniGames/Ui/MiniGames/Coctail/FourSelectCap/FourWindowSelectCapController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FourSelectCapWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "FourSelectCap"; }

protected:
    void AddControllers() override { AddController<MiniGames::Coctail::FourWindowSelectCapController>(); }
};

}  // namespace MiniGames::Ui::Windows
