/*
 * Starts the menu scene's music and chooses its first window from a stored integer.
 */
#include "MiniGames/Ui/Menu/MenuManager.h"

#include "MiniGames/Ui/Windows/LoadingWindow.h"
#include "MiniGames/Ui/Windows/MenuWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/storage/KeyValueStore.h"

namespace MiniGames::Ui::Menu {

using Tessel::EWindowLayer;
using Tessel::SignalExtensions;

MenuManager::MenuManager(std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

// A missing key counts as 0. On the first visit 0 is read, the main menu opens and 1 is written;
// when the scene loads again, 1 is read and the loading window opens. The value must be read
// before it is overwritten.
void MenuManager::Initialize() {
    _soundService->MusicPlay(Tools::Sounds::GameSounds::MainMenuMusic, true, 1.0f);
    auto& store = engine::KeyValueStore::Main();
    if (store.GetInt("StartMenuSelect", 0) == 0)
        SignalExtensions::OpenWindow<Windows::MenuWindow>(*_signalBus, EWindowLayer::Local);
    else
        SignalExtensions::OpenWindow<Windows::LoadingWindow>(*_signalBus, EWindowLayer::Local);
    // Not saved: the next launch's splash writes 0 again anyway.
    store.SetInt("StartMenuSelect", 1);
}

}  // namespace MiniGames::Ui::Menu
