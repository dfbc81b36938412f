/*
 * Runs the settings window from show to close. Initialize wires the three buttons, OnShow makes
 * them live and scales them up, and a close press locks them, shrinks them and then asks the
 * signal bus to close the window. A link press goes through the parents' gate, and the page opens
 * from the gate's callback. The _isClosing flag, shared by both press handlers, is reset only by
 * the next show.
 */
#include "MiniGames/Ui/Settings/SettingsController.h"

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/AppServices.h"
#include "engine/reactive/UiStreams.h"

namespace MiniGames::Ui::Settings {

using Tessel::EWindowLayer;
using Tools::Analytic::AnalyticConstants;

// The sound and analytics services may be null and are tested before use; the signal bus and the
// link source are used unchecked, so they must be set.
SettingsController::SettingsController(std::shared_ptr<SettingsView> view,
                                       std::shared_ptr<engine::di::SignalBus> signalBus,
                                       std::shared_ptr<Core::ISettingsProjectURL> settingsProjectURL,
                                       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                       std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _settingsProjectURL(std::move(settingsProjectURL)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void SettingsController::Initialize() {
    _subscriptions += engine::OnClickAsObservable(*View->btnClose).Subscribe([this] { HandlerCloseClick(); });
    // The number is an index into the SettingURL list: privacy policy is entry 1 and terms of use
    // entry 0, so the order of that list matters.
    _subscriptions += engine::OnClickAsObservable(*View->btnPrivacyPolicy).Subscribe([this] {
        HandlerLinkClick(AnalyticConstants::ClickButtonPrivacyPolicy, 1);
    });
    _subscriptions += engine::OnClickAsObservable(*View->btnTermsOfUse).Subscribe([this] {
        HandlerLinkClick(AnalyticConstants::ClickButtonTermsOfUse, 0);
    });
}

void SettingsController::Dispose() {
    _subscriptions.Clear();
    _buttonsAnimation.Kill();
}

// Scales the three buttons together, since Join runs each tween alongside the first. The sequence
// is returned so that the close path can add its final step to it.
engine::Sequence SettingsController::ScaleButtons(float to, engine::Ease ease) {
    // Show and close animate the same scales, so the earlier run has to stop before a new one
    // starts.
    _buttonsAnimation.Kill();
    auto scale = [&](engine::Button* button) {
        return engine::Tweens::Scale(button->GetNode(), to, kAnimationSeconds).SetEase(ease, kOvershoot);
    };
    engine::Sequence s;
    s.Append(scale(View->btnPrivacyPolicy))
        .Join(scale(View->btnTermsOfUse))
        .Join(scale(View->btnClose))
        .SetDelay(kAnimationDelay)
        .SetTarget(View->GetNode());
    _buttonsAnimation = s;
    return s;
}

void SettingsController::SetButtonsInteractable(bool interactable) {
    for (auto* b : {View->btnClose, View->btnPrivacyPolicy, View->btnTermsOfUse}) b->interactable = interactable;
}

void SettingsController::OnShow() {
    _isClosing = false;
    SetButtonsInteractable(true);
    ScaleButtons(1.0f, engine::Ease::OutBack);
}

void SettingsController::HandlerCloseClick() {
    if (_isClosing) return;
    // From here the window is on its way out: a link pressed during the shrink would open the
    // gate over it, and the close that follows must still close this window, not the gate.
    _isClosing = true;
    SetButtonsInteractable(false);
    if (_soundService) _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
    // The close request waits for the end of the sequence: 0.1 s delay, 0.5 s shrink and 0.1 s
    // pause, about 0.7 s after the press.
    ScaleButtons(0.0f, engine::Ease::InBack).AppendInterval(kAnimationDelay).OnComplete([this] {
        Tessel::SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Project,
                                             std::string(Windows::EWindowName(Windows::EWindow::Settings)));
    });
}

void SettingsController::HandlerLinkClick(const Tools::Analytic::EventMessage& event, size_t link) {
    if (_isClosing) return;
    if (_soundService) _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
    // The gate answers later, perhaps when this controller is gone, so the callback holds its own
    // references to the services and a copy of the event instead of capturing this.
    auto analytics = _analyticService;
    auto links = _settingsProjectURL;
    _signalBus->Fire(Core::ParentsMath::SignalOpenParentsMathWindow{[analytics, links, event, link](bool passed) {
        if (!passed) return;
        if (analytics) analytics->SendEventSafe(event);
        const auto& list = links->SettingURL();
        // The list is read only after a pass. With a single entry, link 1 is logged as an error
        // and no page opens.
        if (link >= list.size()) {
            engine::Log::Error("SettingsController", "No link " + std::to_string(link) + " in the link list");
            return;
        }
        engine::AppServices::OpenUrl(list[link].url);
    }});
}

}  // namespace MiniGames::Ui::Settings
