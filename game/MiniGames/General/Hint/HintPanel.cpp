/*
 * Shows and hides a hint panel from two buttons, with a click sound for both and, on opening, an
 * optional analytics event and animator triggers. Subscribe connects the buttons; the config
 * decides which optional steps Open takes.
 */
#include "MiniGames/General/Hint/HintPanel.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::General {

using Tools::Sounds::GameSounds;

HintPanel::HintPanel(HintPanelConfig config, std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                     std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _config(std::move(config)), _analyticService(std::move(analyticService)), _soundService(std::move(soundService)) {
    if (!_config.open || !_config.close || !_config.panel)
        throw std::invalid_argument("[HintPanel] needs its button, its close button and its panel");
}

// The caller's set owns the subscriptions, and their handlers capture this, so it must be cleared
// before the panel object goes away.
void HintPanel::Subscribe(engine::SubscriptionSet& into) {
    into += engine::OnClickAsObservable(*_config.open).Subscribe([this] { Open(); });
    into += engine::OnClickAsObservable(*_config.close).Subscribe([this] { Close(); });
}

void HintPanel::Open() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    // The analytics service is used only when `report` is set.
    if (_config.report)
        _analyticService->SendEventSafe(Tools::Analytic::AnalyticConstants::ActionOneOption(_config.game, "hint.click"));
    if (_config.lockWhileOpen) _config.open->SetEnabled(false);
    if (_config.bringToFront) _config.panel->SetAsLastSibling();
    _config.panel->SetActive(true);
    if (_config.animator && !_config.firstTrigger.empty()) _config.animator->SetTrigger(_config.firstTrigger);
    // Asked afresh at each opening, so the trigger can follow the game's current state; an empty
    // name sends none. It comes after firstTrigger when both are given.
    if (_config.animator && _config.trigger) {
        const std::string trigger = _config.trigger();
        if (!trigger.empty()) _config.animator->SetTrigger(trigger);
    }
}

// Writes the same enabled state as Open and Close do under lockWhileOpen, so the latest call wins.
void HintPanel::SetUsable(bool usable) { _config.open->SetEnabled(usable); }

void HintPanel::Close() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    if (_config.lockWhileOpen) _config.open->SetEnabled(true);
    _config.panel->SetActive(false);
}

}  // namespace MiniGames::General
