#pragma once
// The hint button of a step: a press plays the click, sends "hint.click" for the step's game
// and shows the hint panel; the close button hides it again. Steps that lock the hint button
// while the panel is open (so it cannot be pressed twice) say so in the config. A step whose
// panel plays a keyframed hint names the trigger for what the child is at now.
#include <functional>
#include <memory>
#include <string>

#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Animator;
class Button;
class Node;
}  // namespace engine

namespace MiniGames::General {

struct HintPanelConfig {
    engine::Button* open = nullptr;
    engine::Button* close = nullptr;
    engine::Node* panel = nullptr;
    std::string game;  // "start.game.burger"
    bool lockWhileOpen = true;
    bool report = true;         // false: the step sends no "hint.click"
    bool bringToFront = false;  // the panel moves above its siblings when shown
    engine::Animator* animator = nullptr;
    std::string firstTrigger;              // set before the stage's trigger at every opening ("IsIdle")
    std::function<std::string()> trigger;  // empty text: no trigger this time
};

// The config of a view with the usual hint fields (BtnTutorial, CloseTutorial, WindowTutorial).
template <class TView>
HintPanelConfig HintPanelOf(const TView& view, std::string game) {
    return {.open = view.BtnTutorial(), .close = view.CloseTutorial(), .panel = view.WindowTutorial(), .game = std::move(game)};
}

class HintPanel {
public:
    HintPanel(HintPanelConfig config, std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
              std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    // Both buttons' clicks, into the owner's set.
    void Subscribe(engine::SubscriptionSet& into);
    void Open();
    void Close();
    // Steps that take the button away while something is held.
    void SetUsable(bool usable);

private:
    HintPanelConfig _config;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
};

}  // namespace MiniGames::General
