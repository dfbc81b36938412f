#pragma once
// The in-game overlay: a pop-up that stays visible over every cooking step.
#include "MiniGames/Ui/GeneralScene/GeneralSceneController.h"
#include "Tessel/Abstracts/WindowBase.h"
#include "Tessel/Interfaces/INoneHidden.h"
#include "Tessel/Interfaces/IPopUp.h"

namespace MiniGames::Ui::Windows {

class GeneralSceneWindow : public Tessel::WindowBase, public Tessel::IPopUp, public Tessel::INoneHidden {
public:
    std::string Name() const override { return "GeneralScene"; }

protected:
    void AddControllers() override { AddController<GeneralScene::GeneralSceneController>(); }
};

}  // namespace MiniGames::Ui::Windows
