#pragma once
// The hot dog's last step: the finished hot dog and the cheer.
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFinish/FinishHotdogController.h"
#include "Tessel/Abstracts/WindowBase.h"

namespace MiniGames::Ui::Windows {

class HotdogFinishWindow : public Tessel::WindowBase {
public:
    std::string Name() const override { return "HotdogFinish"; }

protected:
    void AddControllers() override { AddController<MiniGames::Hotdog::FinishHotdogController>(); }
};

}  // namespace MiniGames::Ui::Windows
