#pragma once
// The settings window: its buttons pop in when it shows and shrink away before it closes;
// each link asks the parents' gate first and opens in the system browser only on a pass.
// Once the close is pressed the window takes no more presses, and its close names itself.
#include <memory>

#include "Core/ISettingsProjectURL.h"
#include "MiniGames/Ui/Settings/SettingsView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/Sequence.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::Settings {

class SettingsController : public Tessel::UiController<SettingsView>,
                           public engine::di::IInitializable,
                           public engine::di::IDisposable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiController, engine::di::IInitializable,
                                                 engine::di::IDisposable>;

    static constexpr float kAnimationSeconds = 0.5f;
    static constexpr float kAnimationDelay = 0.1f;
    static constexpr float kOvershoot = 1.2f;

    SettingsController(std::shared_ptr<SettingsView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                       std::shared_ptr<Core::ISettingsProjectURL> settingsProjectURL,
                       std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                       std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

protected:
    void OnShow() override;

private:
    void HandlerCloseClick();
    void HandlerLinkClick(const Tools::Analytic::EventMessage& event, size_t link);
    engine::Sequence ScaleButtons(float to, engine::Ease ease);
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Core::ISettingsProjectURL> _settingsProjectURL;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _subscriptions;
    engine::Sequence _buttonsAnimation;
    bool _isClosing = false;  // the close was pressed: no more presses until the next show
};

}  // namespace MiniGames::Ui::Settings
