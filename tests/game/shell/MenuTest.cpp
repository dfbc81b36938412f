// The menu scene: which window a visit starts with, the play button's way to the carousel,
// the parents button and the home button.
#include <gtest/gtest.h>

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "ShellWorld.h"
#include "Tessel/Managers/WindowsController.h"
#include "engine/ui/Button.h"
#include "support/LogLines.h"

namespace {

using shelltest::ShellWorld;
using Tools::Sounds::GameSounds;

// Top window first.
std::vector<std::string> LocalStack(ShellWorld& w) {
    // The cast to a reference throws std::bad_cast if the scene binds another controller, so a
    // wrong binding fails the test here. The controller is resolved on each call because a scene
    // load replaces the scene's container.
    auto& c = dynamic_cast<Tessel::WindowsController&>(*w.Scene().Resolve<Tessel::IWindowsController>());
    std::vector<std::string> out;
    for (auto& win : c.Windows()) out.push_back(win->Name());
    return out;
}

TEST(Menu, FirstVisitOfALaunchShowsTheMainMenuLaterOnesGoStraightToTheCarousel) {
    ShellWorld w;
    w.Load(Installers::kMenuScene);
    EXPECT_EQ(w.Top(), "Menu");
    // The menu scene marks its first visit by writing 1; the two later loads in this test then
    // skip the main menu.
    EXPECT_EQ(w.Store().GetInt("StartMenuSelect", -1), 1);
    ASSERT_FALSE(w.sound->calls.empty());
    EXPECT_EQ(w.sound->calls[0].clip, GameSounds::MainMenuMusic);
    EXPECT_TRUE(w.sound->calls[0].loop);

    // Coming back from a game within the launch, under either of the menu scene's names.
    for (const char* name : {Installers::kMenuSceneShortName, Installers::kMenuScene}) {
        SCOPED_TRACE(name);
        w.Load(name);
        // Load runs a single frame, which is enough to see the loading screen but not the carousel
        // behind it.
        EXPECT_EQ(w.Top(), "Loading");
        ASSERT_TRUE(w.WaitForWindow("SelectMenu"));
        // The carousel stands alone here: the loading window is gone and no main menu lies
        // beneath. After the play button, in contrast, "Menu" stays in the stack.
        EXPECT_EQ(LocalStack(w), std::vector<std::string>{"SelectMenu"});
    }
}

TEST(Menu, PlayRunsItsPressAnimationThenTheLoadingScreenLeadsToTheCarousel) {
    ShellWorld w;
    w.Load(Installers::kMenuScene);
    // Both references are used again after the trip to the carousel. That works because the menu
    // window stays open underneath, so its buttons are the same objects throughout.
    auto& play = *w.Find("Menu/btnPlayAnimation").GetComponent<engine::Button>();
    auto& parents = *w.Find("Menu/btnParents").GetComponent<engine::Button>();
    w.Tap("Menu/btnPlayAnimation");
    EXPECT_EQ(w.analytics->Lines(), std::vector<std::string>{"funnel.main.menu.play.click"});
    EXPECT_EQ(w.sound->Clicks(), 1);
    // Both buttons are locked by the press, so a second tap during the animation can't start
    // another transition.
    EXPECT_FALSE(play.interactable);
    EXPECT_FALSE(parents.interactable);
    EXPECT_EQ(w.Top(), "Menu") << "the press animation plays first";

    ASSERT_TRUE(w.WaitForWindow("Loading"));
    EXPECT_EQ(LocalStack(w), (std::vector<std::string>{"Loading", "Menu"}));
    ASSERT_TRUE(w.WaitForWindow("SelectMenu"));
    EXPECT_EQ(LocalStack(w), (std::vector<std::string>{"SelectMenu", "Menu"}));
    // The swipe flag is false while the carousel is on top and turns true again at home.
    EXPECT_FALSE(w.GameData().IsSwipe().Value());

    // Home: back to the main menu with its buttons working again, and play again.
    w.Tap("SelectMenu/homeButton");
    EXPECT_EQ(w.Top(), "Menu");
    EXPECT_TRUE(w.GameData().IsSwipe().Value());
    EXPECT_TRUE(play.interactable);
    EXPECT_TRUE(parents.interactable);
    // The second round shows that the first one left nothing locked or half finished.
    w.Tap("Menu/btnPlayAnimation");
    ASSERT_TRUE(w.WaitForWindow("Loading"));
    ASSERT_TRUE(w.WaitForWindow("SelectMenu"));
}

TEST(Menu, ParentsButtonSpinsThenAsksTheGateAndOnlyAPassOpensTheSettings) {
    struct Case {
        const char* what;
        // Whether a handler listens for the gate signal on the scene's bus.
        bool subscribe;
        // What the handler passes to Success; without a handler it has no effect.
        bool answer;
        // Whether the settings click must be the last analytics line.
        bool settingsEvent;
    };
    Case cases[] = {{"no gate yet", false, false, false}, {"gate refused", true, false, false}, {"gate passed", true, true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWorld w;
        testsupport::LogLines log;
        w.Load(Installers::kMenuScene);
        int asked = 0;
        // Declared outside the if so that it outlives the branch, and after the world so that it
        // is destroyed first, while the bus still exists.
        engine::di::SignalSubscription gate;
        if (c.subscribe)
            gate = w.SceneBus().Subscribe<Core::ParentsMath::SignalOpenParentsMathWindow>(
                [&](const Core::ParentsMath::SignalOpenParentsMathWindow& s) {
                    ++asked;
                    s.Success(c.answer);
                });
        auto& parents = w.Find("Menu/btnParents");
        w.Tap("Menu/btnParents");
        EXPECT_FALSE(parents.GetComponent<engine::Button>()->interactable);
        EXPECT_EQ(asked, 0) << "the gate is asked after the spin";
        // About 36 frames of 1/60 s: the spin must end, the gate be asked and the button unlock
        // within this time.
        w.Wait(0.6f);
        EXPECT_EQ(asked, c.subscribe ? 1 : 0);
        EXPECT_TRUE(parents.GetComponent<engine::Button>()->interactable);
        EXPECT_FLOAT_EQ(parents.localEulerAngles.z, 0);
        // The emptiness check comes first because back() on an empty vector is undefined.
        bool sent = !w.analytics->events.empty() && w.analytics->Lines().back() == "funnel.main.menu.settings.click";
        EXPECT_EQ(sent, c.settingsEvent);
        // A request that nobody listens to must pass silently and still give the button back.
        if (!c.subscribe) {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        }
        // Holds even for a passed gate: the window on the local layer stays the same, and the pass
        // shows only in the analytics event.
        EXPECT_EQ(w.Top(), "Menu");
    }
}

}  // namespace
