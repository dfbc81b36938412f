#pragma once
// The splash sequence, once per launch: music and the splash event, then after 4 s the
// launch bookkeeping, the consent request, the menu scene, and every third launch the review
// prompt.
#include <memory>
#include <optional>

#include "MiniGames/Service/IGameDataService.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/RateUs/IRateUsService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/consent/ConsentSdk.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::Splash {

class SplashManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = engine::di::InterfaceList<engine::di::IInitializable, engine::di::IDisposable>;
    static constexpr float kSplashSeconds = 4.0f;
    static constexpr const char* kMenuScene = "Scenes/Menu";
    static constexpr int kReviewEveryLaunches = 3;

    SplashManager(std::shared_ptr<Tools::Sounds::ISoundService> soundService,
                  std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                  std::shared_ptr<Service::IGameDataService> gameDataService,
                  std::shared_ptr<Tools::RateUs::IRateUsService> rateUsService,
                  std::shared_ptr<engine::consent::IConsentSdk> consentSdk);

    void Initialize() override;
    void Dispose() override;

    // What the timer does; public so that it can be driven without waiting.
    void OnSplashFinished();
    void OnConsentInfoUpdated(const std::optional<engine::consent::ConsentError>& error);

private:
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Service::IGameDataService> _gameDataService;
    std::shared_ptr<Tools::RateUs::IRateUsService> _rateUsService;
    std::shared_ptr<engine::consent::IConsentSdk> _consentSdk;
    engine::Subscription _timer;
};

}  // namespace MiniGames::Ui::Splash
