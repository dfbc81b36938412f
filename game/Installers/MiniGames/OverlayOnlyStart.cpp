/*
 * Registers a start object that carries one music choice and its volume. When it is initialized,
 * it starts the music and then asks for the overlay window over the signal bus.
 */
#include "Installers/MiniGames/OverlayOnlyStart.h"

#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/di/Container.h"

namespace Installers::MiniGames {

OverlayOnlyStart::OverlayOnlyStart(std::shared_ptr<engine::di::SignalBus> signalBus,
                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService,
                                   Tools::Sounds::GameSounds music, float volume)
    : _signalBus(std::move(signalBus)), _soundService(std::move(soundService)), _music(music), _volume(volume) {}

void OverlayOnlyStart::Initialize() {
    _soundService->MusicPlay(_music, true, _volume);
    Tessel::SignalExtensions::OpenWindow<::MiniGames::Ui::Windows::GeneralSceneWindow>(*_signalBus,
                                                                                     Tessel::EWindowLayer::Local);
}

void OverlayOnlyStart::Bind(engine::di::Container& container, Tools::Sounds::GameSounds music, float volume) {
    // Music and volume are captured by value because the factory can run after Bind has returned;
    // the Hotdog scene's 0.6 travels this way to MusicPlay. The bus and the sound service are
    // resolved only when the factory runs.
    container.BindInterfacesTo<OverlayOnlyStart>().AsSingle().WithFactory([music, volume](engine::di::Container& c) {
        return std::make_shared<OverlayOnlyStart>(c.Resolve<engine::di::SignalBus>(),
                                                  c.Resolve<Tools::Sounds::ISoundService>(), music, volume);
    });
}

}  // namespace Installers::MiniGames
