/*
 * Drives the launch from splash to menu. Initialize starts the music, reports the impression and
 * arms a one-shot timer; when it fires, OnSplashFinished updates the stored launch data, starts
 * the consent request, loads the menu and sometimes asks for a rating. Consent answers arrive
 * through a callback and affect neither the menu load nor the rating.
 */
#include "MiniGames/Ui/Splash/SplashManager.h"

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"

namespace MiniGames::Ui::Splash {

using Tools::Sounds::GameSounds;

namespace {
// Keys of values kept between launches; renaming StartupCount would restart the launch count at 1.
constexpr const char* kStartMenuSelect = "StartMenuSelect";
constexpr const char* kStartupCount = "StartupCount";

std::string Describe(const engine::consent::ConsentError& error) {
    return "Consent error " + std::to_string(error.code) + ": " + error.message;
}

// A failed update ends the request; otherwise the form is shown when the user needs one, and a
// form that fails is reported with its own error.
void ContinueConsent(engine::consent::IConsentSdk& sdk, const std::optional<engine::consent::ConsentError>& error) {
    if (error) {
        engine::Log::Error("SplashManager", Describe(*error));
        return;
    }
    sdk.LoadAndShowConsentFormIfRequired([](const std::optional<engine::consent::ConsentError>& dismissed) {
        if (dismissed) engine::Log::Error("SplashManager", Describe(*dismissed));
    });
}
}  // namespace

// All five services are used without null checks, so each must be supplied.
SplashManager::SplashManager(std::shared_ptr<Tools::Sounds::ISoundService> soundService,
                             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                             std::shared_ptr<Service::IGameDataService> gameDataService,
                             std::shared_ptr<Tools::RateUs::IRateUsService> rateUsService,
                             std::shared_ptr<engine::consent::IConsentSdk> consentSdk)
    : _soundService(std::move(soundService)), _analyticService(std::move(analyticService)),
      _gameDataService(std::move(gameDataService)), _rateUsService(std::move(rateUsService)),
      _consentSdk(std::move(consentSdk)) {}

void SplashManager::Initialize() {
    _soundService->MusicPlay(GameSounds::SplashMusic, false, 1.0f);
    _analyticService->SendEventSafe(Tools::Analytic::AnalyticConstants::ImpressionSplash);
    _timer = engine::Reactive::Timer(kSplashSeconds).Subscribe([this] { OnSplashFinished(); });
}

// The timer callback captures this, so it must be cancelled before the object goes away; disposing
// within the 4 seconds also skips the whole launch sequence.
void SplashManager::Dispose() { _timer.Dispose(); }

void SplashManager::OnSplashFinished() {
    _gameDataService->SetSwipe(true);

    auto& store = engine::KeyValueStore::Main();
    // Written on every launch, so a value left by the previous run does not carry over.
    store.SetInt(kStartMenuSelect, 0);
    store.Save();

    // A missing key means the first launch and gives 1; otherwise the stored count goes up by one,
    // stopping at the integer limit instead of overflowing.
    int count = store.HasKey(kStartupCount) ? engine::IncrementSaturated(store.GetInt(kStartupCount)) : 1;
    store.SetInt(kStartupCount, count);
    store.Save();

    engine::consent::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // The SDK may call back after the splash scene is gone, so the callback holds the SDK
    // itself rather than this object.
    auto consentSdk = _consentSdk;
    _consentSdk->RequestConsentInfoUpdate(parameters, [consentSdk](const std::optional<engine::consent::ConsentError>& e) {
        ContinueConsent(*consentSdk, e);
    });

    engine::SceneManager::LoadScene(kMenuScene);

    // Uses the count just stored: launches 1 and 2 leave a remainder, while a stored 2 becomes 3
    // and 3 % 3 is 0, so Rate is called.
    if (count % kReviewEveryLaunches == 0) _rateUsService->Rate();
}

// Takes the same path as the callback given to the SDK, so a consent result can be fed in
// directly.
void SplashManager::OnConsentInfoUpdated(const std::optional<engine::consent::ConsentError>& error) {
    ContinueConsent(*_consentSdk, error);
}

}  // namespace MiniGames::Ui::Splash
