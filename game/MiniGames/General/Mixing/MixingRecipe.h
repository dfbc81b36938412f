#pragma once
// What tells one game's mixing step from another's outside its stages: a row per game of the
// table in MixingRecipes.cpp. The step's controller keeps its name and lifecycle and starts
// and ends the step from its row.
#include <string>
#include <vector>

#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tessel/Signals/WindowType.h"
#include "Tools/Sounds/GameSounds.h"

namespace MiniGames::General::Mixing {

struct MixingRecipe {
    enum class Start {
        MusicSelectionWindows,  // music, selection, own window, overlay
        SelectionWindowsMusic,  // selection, own window, overlay, music
        WindowsMusic,           // own window, overlay, music (no selection)
    };
    const char* game;  // the analytics game name, "start.game.hotdog"
    Tools::Sounds::GameSounds music;
    float volume;
    Start start;
    // Called with true after ResetSelect(false); null: no selection call.
    void (Service::ISelectMiniGamesService::*select)(bool);
    Tessel::WindowType window;  // the step's own window
    Ui::Windows::EWindow next;  // opened by name when the step ends
    std::vector<std::string> hints;  // hint trigger by stage; a stage without one shows the empty panel
    bool hintIdleFirst;              // "IsIdle" before the stage's trigger
    bool hintLocksButton;            // the hint button takes no clicks while its panel is open
};

const MixingRecipe& HotdogRecipe();
const MixingRecipe& BurgerRecipe();
const MixingRecipe& CakeRecipe();
const MixingRecipe& PizzaRecipe();
const MixingRecipe& IcecreamRecipe();

}  // namespace MiniGames::General::Mixing
