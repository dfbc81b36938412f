#pragma once
// The services a cooking step is handed besides its view and its own systems (the signal bus,
// the analytics and the sounds), with the game its events belong to. A step builds it in its
// constructor's init list and asks it for the usual moves: an analytics event of its game, the
// button click, its hint panel and the way on to the next step.
//
//   : UiController(std::move(view)),
//     _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)} {}
#include <memory>
#include <string>
#include <string_view>

#include "MiniGames/General/Hint/HintPanel.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::General {

struct StepServices {
    std::string game;  // "start.game.pizza"
    std::shared_ptr<engine::di::SignalBus> signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> soundService;

    // ActionOneOption(game, action), and ActionTwoOption(game, action, option).
    void Send(const std::string& action) const;
    void Send(const std::string& action, const std::string& option) const;
    // The button click every press on an element of a step plays.
    void Click() const;
    // The next step's window, then the overlay (OpenNextStep).
    void OpenNext(std::string_view window) const;
    // The step's hint panel, reporting for this game.
    HintPanel Hint(HintPanelConfig config) const;
};

// The hint config of a view with the fields BtnTutorial, BtnTutorialClose and WindowTutorial,
// whose hint button stays pressable while the panel is open.
template <class TView>
HintPanelConfig StepHintOf(const TView& view) {
    return {.open = view.BtnTutorial(), .close = view.BtnTutorialClose(), .panel = view.WindowTutorial(),
            .lockWhileOpen = false};
}

// The same with the view's Animator playing trigger(stage) when the panel opens, for the
// child's stage as the view counts it (an empty name: nothing to play at that stage).
template <class TView>
HintPanelConfig StepHintOf(const TView& view, const char* (*trigger)(int), const int& stage) {
    HintPanelConfig config = StepHintOf(view);
    config.animator = view.Animator();
    config.trigger = [trigger, &stage] { return std::string(trigger(stage)); };
    return config;
}

}  // namespace MiniGames::General
