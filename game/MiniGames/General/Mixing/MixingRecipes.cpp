/*
 * Holds one constant row per game, built at the first call of its function and then returned by
 * reference for the rest of the program. The rows are filled by position, so their values must
 * keep the field order of MixingRecipe; the two closing flags are hintIdleFirst and
 * hintLocksButton.
 */
#include "MiniGames/General/Mixing/MixingRecipe.h"

#include "MiniGames/Ui/Windows/BurgerFirstWindow.h"
#include "MiniGames/Ui/Windows/CakeFirstWindow.h"
#include "MiniGames/Ui/Windows/FirstIcecreamWindow.h"
#include "MiniGames/Ui/Windows/HotdogFirstWindow.h"
#include "MiniGames/Ui/Windows/PizzaFirstWindow.h"

namespace MiniGames::General::Mixing {

using Service::ISelectMiniGamesService;
using Tessel::WindowType;
using Tools::Sounds::GameSounds;
using Ui::Windows::EWindow;
using Start = MixingRecipe::Start;

namespace {

// The position is the stage: counter 2 selects "IsWater". The hot dog and the burger each copy
// this list, so a change here reaches both.
const std::vector<std::string> kHotdogHints = {"IsSugar",  "IsSalt",         "IsWater",          "IsEggs",
                                               "IsButter", "IsSpoonOnFlour", "IsSpoonWithFlour", "IsSpoonBowl"};

}  // namespace

// clang-format off
const MixingRecipe& HotdogRecipe() {
    static const MixingRecipe r{"start.game.hotdog", GameSounds::GamePlayMusicSix, 0.6f, Start::MusicSelectionWindows,
        &ISelectMiniGamesService::SelectHotDog, WindowType::Of<Ui::Windows::HotdogFirstWindow>(), EWindow::HotdogSecond,
        kHotdogHints, false, true};
    return r;
}

const MixingRecipe& BurgerRecipe() {
    static const MixingRecipe r{"start.game.burger", GameSounds::GamePlayMusicFive, 0.6f, Start::MusicSelectionWindows,
        &ISelectMiniGamesService::SelectBurger, WindowType::Of<Ui::Windows::BurgerFirstWindow>(), EWindow::SecondBurger,
        kHotdogHints, false, true};
    return r;
}

const MixingRecipe& CakeRecipe() {
    // Eight hints like the hot dog's, but stages 2, 5 and 6 have other triggers. The music starts
    // after the windows, at full volume.
    static const MixingRecipe r{"start.game.cake", GameSounds::GamePlayMusicSecond, 1.0f, Start::SelectionWindowsMusic,
        &ISelectMiniGamesService::SelectCake, WindowType::Of<Ui::Windows::CakeFirstWindow>(), EWindow::SecondCake,
        {"IsSugar", "IsSalt", "IsMilk", "IsEggs", "IsButter", "IsSpoonFlour", "IsSpoon", "IsSpoonBowl"}, false, true};
    return r;
}

const MixingRecipe& PizzaRecipe() {
    // The null selection agrees with WindowsMusic, which makes no selection call. This is the only
    // row that sets "IsIdle" first, and its seven hints cover stages 0 to 6.
    static const MixingRecipe r{"start.game.pizza", GameSounds::GamePlayMusicFirst, 1.0f, Start::WindowsMusic,
        nullptr, WindowType::Of<Ui::Windows::PizzaFirstWindow>(), EWindow::PizzaSecond,
        {"IsOil", "IsWater", "IsSpoonFlour", "IsSpoon", "IsSalt", "IsShiver", "IsSpoonBowl"}, true, true};
    return r;
}

// The ice cream reports itself as the cake: the shared windows know no ice-cream picture.
const MixingRecipe& IcecreamRecipe() {
    // Five hints cover stages 0 to 4; a counter of 5 would show the panel without a trigger. It is
    // the only row that leaves the hint button unlocked while the panel is open.
    static const MixingRecipe r{"start.game.icecream", GameSounds::GamePlayMusicThird, 0.6f, Start::MusicSelectionWindows,
        &ISelectMiniGamesService::SelectCake, WindowType::Of<Ui::Windows::FirstIcecreamWindow>(), EWindow::IcecreamSecond,
        {"IsSugar", "IsVanilla", "IsMilk", "IsButter", "IsSpoon"}, false, false};
    return r;
}
// clang-format on

}  // namespace MiniGames::General::Mixing
