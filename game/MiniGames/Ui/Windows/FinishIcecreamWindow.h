#pragma once
// The ice cream's own finish: the decorated ice cream and the cheering animal.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class FinishIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamFinish"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamFinishController>(); }
};

}  // namespace MiniGames::Ui::Windows
