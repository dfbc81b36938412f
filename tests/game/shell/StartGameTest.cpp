// The game's own composition root, with its real services: start-up settings, what the
// project context binds, and one launch from the splash to the carousel.
#include <gtest/gtest.h>

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "ShellWorld.h"
#include "engine/analytics/AnalyticsStartup.h"
#include "engine/attribution/AttributionSdk.h"
#include "engine/input/Input.h"
#include "support/LogLines.h"

namespace {

using shelltest::Services;
using shelltest::ShellWorld;

// Both SDKs keep their state for the whole process, so it is reset on either side of each test; a
// start left over from another test would otherwise satisfy the checks.
struct StartGameTest : ::testing::Test {
    void SetUp() override {
        engine::analytics::AnalyticsStartup::Reset();
        engine::attribution::AttributionSdk::Reset();
    }
    void TearDown() override {
        engine::analytics::AnalyticsStartup::Reset();
        engine::attribution::AttributionSdk::Reset();
        // The real start-up turns multi-touch off; it is turned on again for the tests that run
        // later.
        engine::Input::SetMultiTouchEnabled(true);
    }
};

TEST_F(StartGameTest, ProjectContextBindsTheServicesAndSwitchesThePlatformOn) {
    // Set to true beforehand, so that the false expected below can only come from the start-up.
    engine::Input::SetMultiTouchEnabled(true);
    // Opened before the world, so the error count at the end includes both launches.
    testsupport::LogLines log;
    ShellWorld w(nullptr, Services::Real);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_TRUE(engine::attribution::AttributionSdk::IsStarted());
    EXPECT_TRUE(engine::analytics::AnalyticsStartup::IsInstantiated());

    auto& c = w.Project();
    EXPECT_NE(c.TryResolve<Tools::Analytic::IAnalyticService>(), nullptr);
    EXPECT_NE(c.TryResolve<MiniGames::Service::IGameDataService>(), nullptr);
    EXPECT_NE(c.TryResolve<Tools::Sounds::ISoundService>(), nullptr);
    EXPECT_NE(c.TryResolve<Tools::RateUs::IRateUsService>(), nullptr);
    EXPECT_NE(c.TryResolve<engine::consent::IConsentSdk>(), nullptr);
    EXPECT_EQ(w.Top("Project"), "") << "the project layer serves, with nothing open";
    auto bus = c.Resolve<engine::di::SignalBus>();
    EXPECT_TRUE(bus->IsDeclared<Core::ParentsMath::SignalOpenParentsMathWindow>());

    // A second launch in the same process must not start the analytics SDK again.
    w.Relaunch();
    // Relaunch doesn't reset the analytics SDK, so a repeated start would meet one that is already
    // running and show up as this warning.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "[AnalyticsStartup]"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartGameTest, ALaunchGoesFromTheSplashToTheCarouselWithTheRealServices) {
    testsupport::LogLines log;
    ShellWorld w(nullptr, Services::Real);
    // There is no Load here: the start-up queues the splash scene by itself and the first frame
    // opens it.
    w.Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kSplashScene);
    EXPECT_EQ(w.Top(), "Splash");
    // Five seconds leave a margin over the splash's 4 s timer.
    ASSERT_TRUE(w.WaitForWindow("Menu", 5));
    w.Tap("Menu/btnPlayAnimation");
    ASSERT_TRUE(w.WaitForWindow("SelectMenu", 10));
    w.Tap("SelectMenu/buttonGame0");
    // Tap already runs two frames; one more lets a scene load queued by the release take place.
    w.Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Pizza");
    EXPECT_EQ(w.Top(), "GeneralScene");
    // The recorders are not bound with the real services, so the event is looked for in the log.
    // The counter is 1 because the data folder is new.
    EXPECT_TRUE(log.Contains("[AnalyticService] Analytic report: funnel.level.start.counter.1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
