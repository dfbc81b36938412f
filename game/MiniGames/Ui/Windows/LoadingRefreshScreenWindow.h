/*
 * Adds LoadingRefreshScreenController to a window named "LoadingRefresh", shorter than the class
 * name and distinct from the separate "Loading" window.
 */
#pragma once
#include "MiniGames/Ui/LoadingRefreshScreen/LoadingRefreshScreenController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class LoadingRefreshScreenWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "LoadingRefresh"; }

protected:
    void AddControllers() override { AddController<LoadingRefreshScreen::LoadingRefreshScreenController>(); }
};

}  // namespace MiniGames::Ui::Windows
