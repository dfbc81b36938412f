/*
 * Opens under the name "SelectMenu" with SelectMenuController, taken from the SelectMenuGame
 * namespace, and is separate from the "Menu" window.
 */
#pragma once
#include "MiniGames/Ui/SelectMenuGame/SelectMenuController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SelectMenuWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "SelectMenu"; }

protected:
    void AddControllers() override { AddController<SelectMenuGame::SelectMenuController>(); }
};

}  // namespace MiniGames::Ui::Windows
