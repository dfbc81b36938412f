/*
 * Forwards a step's usual moves to its services and fills in the game name for its events. The
 * pointers are used unchecked, so each service must be set before a call that needs it.
 */
#include "MiniGames/General/StepFlow/StepServices.h"

#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"

namespace MiniGames::General {

using Tools::Analytic::AnalyticConstants;

void StepServices::Send(const std::string& action) const {
    analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(game, action));
}

void StepServices::Send(const std::string& action, const std::string& option) const {
    analyticService->SendEventSafe(AnalyticConstants::ActionTwoOption(game, action, option));
}

void StepServices::Click() const { soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f); }

void StepServices::OpenNext(std::string_view window) const { OpenNextStep(*signalBus, std::string(window)); }

HintPanel StepServices::Hint(HintPanelConfig config) const {
    // Replaces any game the caller put in the config, so the panel reports under the same name as
    // Send.
    config.game = game;
    return HintPanel(std::move(config), analyticService, soundService);
}

}  // namespace MiniGames::General
