#pragma once
// The parents' gate, a pop-up on the Project layer.
#include "MiniGames/Ui/ParentsMath/ParentMathController.h"
#include "Tessel/Abstracts/WindowBase.h"
#include "Tessel/Interfaces/IPopUp.h"

namespace MiniGames::Ui::Windows {

class ParentsMathWindow : public Tessel::WindowBase, public Tessel::IPopUp {
public:
    std::string Name() const override { return "ForParents"; }

protected:
    void AddControllers() override { AddController<ParentsMath::ParentMathController>(); }
};

}  // namespace MiniGames::Ui::Windows
