/*
 * Presents the "Loading" window through LoadingScreenController, which comes from the Menu
 * namespace rather than one of its own.
 */
#pragma once
#include "MiniGames/Ui/Menu/LoadingScreenController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class LoadingWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "Loading"; }

protected:
    void AddControllers() override { AddController<Menu::LoadingScreenController>(); }
};

}  // namespace MiniGames::Ui::Windows
