#pragma once
// Start of a game scene whose first cooking step is not in the game yet: the game's music and
// the overlay alone, so that its home button leads back to the menu. The first step's
// controller takes this over (it opens its window and then the overlay).
#include <memory>

#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace Installers::MiniGames {

class OverlayOnlyStart : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::InterfaceList<engine::di::IInitializable>;

    OverlayOnlyStart(std::shared_ptr<engine::di::SignalBus> signalBus,
                     std::shared_ptr<Tools::Sounds::ISoundService> soundService, Tools::Sounds::GameSounds music,
                     float volume);
    void Initialize() override;

    // Binds one in a game scene's container.
    static void Bind(engine::di::Container& container, Tools::Sounds::GameSounds music, float volume);

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    Tools::Sounds::GameSounds _music;
    float _volume;
};

}  // namespace Installers::MiniGames
