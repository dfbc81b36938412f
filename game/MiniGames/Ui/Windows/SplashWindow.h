/*
 * Gives the "Splash" window its single controller, SplashController, with the name equal to the
 * text of EWindow::Splash.
 */
#pragma once
#include "MiniGames/Ui/Splash/SplashController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SplashWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "Splash"; }

protected:
    void AddControllers() override { AddController<Splash::SplashController>(); }
};

}  // namespace MiniGames::Ui::Windows
