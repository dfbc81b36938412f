// The splash sequence: what happens at once, what the 4 s timer does, the launch counter with
// its review prompt, and the consent request.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "engine/consent/ScriptedConsentSdks.h"
#include "support/LogLines.h"

namespace {

using shelltest::ShellWorld;
using Tools::Sounds::GameSounds;

TEST(Splash, StartsMusicAndEventAtOnceAndWaitsFourSecondsForTheRest) {
    ShellWorld w;
    w.Load(Installers::kSplashScene);
    EXPECT_EQ(w.Top(), "Splash");
    ASSERT_FALSE(w.sound->calls.empty());
    EXPECT_EQ(w.sound->calls[0].clip, GameSounds::SplashMusic);
    EXPECT_EQ(w.sound->calls[0].channel, "music");
    EXPECT_FALSE(w.sound->calls[0].loop);
    EXPECT_EQ(w.analytics->Lines(), std::vector<std::string>{"funnel.splashscreen"});

    // With the frame that Load ran, this stops a little short of the 4 s mark, so nothing the
    // timer does may be visible yet.
    w.Wait(3.8f);
    EXPECT_FALSE(w.Store().HasKey("StartupCount"));
    EXPECT_FALSE(w.GameData().IsSwipe().Value());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kSplashScene);

    // The total is now about 4.2 s, which leaves room for the timer to fire and for the menu scene
    // to load.
    w.Wait(0.4f);
    EXPECT_TRUE(w.GameData().IsSwipe().Value()) << "the carousel stays deaf until it is shown";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kMenuScene);
    // Read from the file, so the checks below prove that the values were saved and not merely set.
    auto disk = w.StoreOnDisk();
    EXPECT_EQ(disk.GetInt("StartupCount", -1), 1);
    EXPECT_TRUE(disk.HasKey("StartMenuSelect"));
    EXPECT_EQ(w.Top(), "Menu") << "the first menu visit of a launch shows the main menu";
}

TEST(Splash, EveryThirdLaunchRequestsTheReviewAndResetsTheFirstMenuVisit) {
    ShellWorld w;
    std::vector<int> requestsAfterLaunch;
    // Seven launches cover two full cycles of three and the start of another.
    for (int launch = 1; launch <= 7; ++launch) {
        // The constructor has already made the first launch.
        if (launch > 1) w.Relaunch();
        w.Load(Installers::kSplashScene);
        w.Wait(4.2f);
        EXPECT_EQ(w.StoreOnDisk().GetInt("StartupCount", -1), launch);
        EXPECT_EQ(w.StoreOnDisk().GetInt("StartMenuSelect", -1), 0) << "launch " << launch;
        EXPECT_EQ(w.Top(), "Menu") << "launch " << launch;
        requestsAfterLaunch.push_back(w.rateUs->requests);
    }
    // The counter survives Relaunch, so these are running totals: the request at launch 3 raises
    // it to 1 and the one at launch 6 to 2.
    EXPECT_EQ(requestsAfterLaunch, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

TEST(Splash, ConsentOutcomesAreLoggedAndNeverStopTheGame) {
    struct Case {
        const char* what;
        std::shared_ptr<engine::consent::IConsentSdk> sdk;
        const char* expectedError;  // empty: no error line
        int forms;
    };
    // The SDK objects are held out here as well as in the table, so their counters can be read
    // after each world is gone.
    auto failing = std::make_shared<engine::consent::FailingConsentSdk>(engine::consent::ConsentError{7, "offline"});
    auto formOk = std::make_shared<engine::consent::FormRequiredConsentSdk>();
    auto formFails = std::make_shared<engine::consent::FormRequiredConsentSdk>(
        engine::consent::ConsentError{9, "form could not load"});
    Case cases[] = {
        {"update fails", failing, "offline", 0},
        {"form shown", formOk, "", 1},
        {"form fails", formFails, "form could not load", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Created before the world, so that lines logged during start-up are caught too.
        testsupport::LogLines log;
        ShellWorld w(c.sdk);
        w.Load(Installers::kSplashScene);
        w.Wait(4.3f);
        // The menu must come up whatever the consent layer answered.
        EXPECT_EQ(w.Top(), "Menu");
        bool logged = log.Contains(engine::LogLevel::Error, "[SplashManager]");
        // The first character tells the cases apart: an empty text starts with the terminating
        // zero, which means that no error line is expected.
        EXPECT_EQ(logged, *c.expectedError != 0);
        if (*c.expectedError) {
            EXPECT_TRUE(log.Contains(c.expectedError));
        }
    }
    EXPECT_EQ(failing->UpdateRequests(), 1);
    // A failed update ends the request, so no form may follow it.
    EXPECT_EQ(failing->FormsShown(), 0);
    // An assertion, because the next line indexes the list.
    ASSERT_EQ(formOk->Requests().size(), 1u);
    EXPECT_FALSE(formOk->Requests()[0].tagForUnderAgeOfConsent);
    EXPECT_EQ(formOk->FormsShown(), 1);
}

}  // namespace
