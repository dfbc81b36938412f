/*
 * Describes three games to the StepWorld template through structs that hold only types, constants
 * and static functions, so no object of them is needed. Each one binds a controller and view type
 * to the template name, window names, music and recipe of its game, and the aliases at the end
 * turn them into ready worlds. The names are compared as plain strings with what a step opens, so
 * a renamed window must be renamed here too.
 */
#pragma once
// The other games' mixing steps for StepWorld: the cake (milk instead of water), the pizza
// (its controller takes the tutorial drag system) and the ice cream.
#include <memory>

#include "HotdogStepWorld.h"
#include "MiniGames/Systems/Impls/TutorialDragSystem.h"
#include "MiniGames/Ui/MiniGames/Cake/CakeFirst/FirstCakeWindowController.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowController.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowController.h"

namespace mixingtest {

struct CakeStep {
    using Controller = MiniGames::Ui::MiniGames::Cake::FirstCakeWindowController;
    using View = MiniGames::Ui::MiniGames::Cake::FirstCakeWindowView;
    static constexpr const char* kTemplate = "CakeFirstWindow";
    // The window, template and follow-up names follow no common pattern between the games, so none
    // can be derived from another.
    static constexpr const char* kGame = "start.game.cake";
    static constexpr const char* kWindow = "MiniGames::Ui::Windows::CakeFirstWindow";
    static constexpr const char* kNext = "SecondCake";
    static constexpr GameSounds kMusic = GameSounds::GamePlayMusicSecond;
    static const MiniGames::General::Mixing::MixingRecipe& Recipe() { return MiniGames::General::Mixing::CakeRecipe(); }
};

struct PizzaStep {
    using Controller = MiniGames::Ui::MiniGames::Pizza::PizzaFirstWindowController;
    using View = MiniGames::Ui::MiniGames::Pizza::PizzaFirstWindowView;
    static constexpr const char* kTemplate = "PizzaFirst";
    static constexpr const char* kGame = "start.game.pizza";
    static constexpr const char* kWindow = "MiniGames::Ui::Windows::PizzaFirstWindow";
    static constexpr const char* kNext = "PizzaSecond";
    static constexpr GameSounds kMusic = GameSounds::GamePlayMusicFirst;
    static const MiniGames::General::Mixing::MixingRecipe& Recipe() { return MiniGames::General::Mixing::PizzaRecipe(); }
    // Takes the same kind of arguments as a controller that needs the selection service, but
    // leaves that parameter unnamed and drops it. A fresh drag system goes in its place, so no two
    // pizza controllers share one. The recorders are shared pointers, so a caller that keeps its
    // own copy can still read them after the move.
    static std::shared_ptr<Controller> Make(std::shared_ptr<View> view, std::shared_ptr<engine::di::SignalBus> bus,
                                            std::shared_ptr<MiniGames::Service::SelectMiniGamesService>,
                                            std::shared_ptr<RecordingAnalytics> analytics,
                                            std::shared_ptr<RecordingSounds> sounds) {
        return std::make_shared<Controller>(std::move(view), std::move(bus),
                                            std::make_shared<MiniGames::Systems::TutorialDragSystem>(),
                                            std::move(analytics), std::move(sounds));
    }
};

// Selection is checked as the cake's for this game: the tests expect IsCake to hold from the start
// through every stage.
struct IcecreamStep {
    using Controller = MiniGames::Ui::MiniGames::Icecream::IcecreamFirstWindowController;
    using View = MiniGames::Ui::MiniGames::Icecream::IcecreamFirstWindowView;
    static constexpr const char* kTemplate = "IcecreamFirst";
    static constexpr const char* kGame = "start.game.icecream";
    static constexpr const char* kWindow = "MiniGames::Ui::Windows::FirstIcecreamWindow";
    static constexpr const char* kNext = "IcecreamSecond";
    static constexpr GameSounds kMusic = GameSounds::GamePlayMusicThird;
    static const MiniGames::General::Mixing::MixingRecipe& Recipe() { return MiniGames::General::Mixing::IcecreamRecipe(); }
};

using CakeStepWorld = StepWorld<CakeStep>;
using PizzaStepWorld = StepWorld<PizzaStep>;
using IcecreamStepWorld = StepWorld<IcecreamStep>;

}  // namespace mixingtest
