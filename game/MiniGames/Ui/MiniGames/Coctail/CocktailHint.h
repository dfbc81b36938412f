#pragma once
// The hint panel of every cocktail step: the hint button clicks, reports "hint.click" (where
// the step reports it), brings the panel to the front and shows it; the close button clicks
// and hides it. A step with a keyframe hint also sets its trigger (Open's `trigger`).
#include <string>

#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Coctail {

struct CocktailHint {
    static constexpr const char* kNameGame = "start.game.beverage";

    // `analytics` null: the step sends no event for its hint.
    static void Open(Tools::Sounds::ISoundService& sound, Tools::Analytic::IAnalyticService* analytics,
                     engine::Node& windowTutorial, engine::Animator* animator = nullptr,
                     const std::string& trigger = {});
    static void Close(Tools::Sounds::ISoundService& sound, engine::Node& windowTutorial);
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
