/*
 * Joins the name "Menu", the text of EWindow::Menu, to the window's one controller,
 * MenuController.
 */
#pragma once
#include "MiniGames/Ui/Menu/MenuController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class MenuWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "Menu"; }

protected:
    void AddControllers() override { AddController<Menu::MenuController>(); }
};

}  // namespace MiniGames::Ui::Windows
