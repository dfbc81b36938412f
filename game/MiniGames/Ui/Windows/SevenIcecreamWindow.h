/*
 * Connects IcecreamSevenWindowController to the name "IcecreamSeven"; the class name reverses the
 * word order, so use the string or EWindow member for lookups.
 */
#pragma once
// The ice cream's seventh step: decorating.
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class SevenIcecreamWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "IcecreamSeven"; }

protected:
    void AddControllers() override { AddController<MiniGames::Icecream::IcecreamSevenWindowController>(); }
};

}  // namespace MiniGames::Ui::Windows
