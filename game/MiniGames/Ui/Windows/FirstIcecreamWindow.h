#pragma once
// The ice cream's first step: mixing the cream.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FirstIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamFirst"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamFirstWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
