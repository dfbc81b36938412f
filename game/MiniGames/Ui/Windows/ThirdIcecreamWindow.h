#pragma once
// The ice cream's third step: stirring the three mixtures.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamThird/IcecreamThirdWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class ThirdIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamThird"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamThirdWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
