#pragma once
// Start of the menu scene: its music, then the main menu on the first visit of a launch and
// the loading screen (on to the carousel) on every later one.
#include <memory>

#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::Ui::Menu {

class MenuManager : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::InterfaceList<engine::di::IInitializable>;

    MenuManager(std::shared_ptr<engine::di::SignalBus> signalBus, std::shared_ptr<Tools::Sounds::ISoundService> soundService);
    void Initialize() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
};

}  // namespace MiniGames::Ui::Menu
