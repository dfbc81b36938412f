// The windows every game scene shares: the overlay with its home panel, the finish window and
// the loading-refresh screen; and the window names.
#include <gtest/gtest.h>

#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "MiniGames/Ui/Finish/FinishView.h"
#include "MiniGames/Ui/LoadingRefreshScreen/LoadingRefreshScreenView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "MiniGames/Ui/Windows/LoadingRefreshScreenWindow.h"
#include "ShellWorld.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using shelltest::ShellWorld;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Tools::Sounds::GameSounds;

TEST(GameScenes, EachSceneStartsItsMusicAndTheOverlay) {
    struct Case {
        const char* scene;
        GameSounds music;
        float volume;
        bool hasSelection;
    };
    Case cases[] = {
        {"Pizza", GameSounds::GamePlayMusicFirst, 1.0f, false},  {"Cake", GameSounds::GamePlayMusicSecond, 1.0f, true},
        {"Icecream", GameSounds::GamePlayMusicThird, 0.6f, true}, {"Cocktail", GameSounds::GamePlayMusicFourth, 1.0f, false},
        {"Burger", GameSounds::GamePlayMusicFive, 0.6f, true},   {"HotDog", GameSounds::GamePlayMusicSix, 0.6f, true},
    };
    // One world goes through all six scenes in turn, so each load must also replace the music and
    // overlay of the scene before it.
    ShellWorld w;
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Cleared before the load so that calls[0] is the first sound of this scene. The music has
        // to come before any other sound.
        w.sound->calls.clear();
        w.Load(c.scene);
        EXPECT_EQ(w.Top(), "GeneralScene");
        ASSERT_FALSE(w.sound->calls.empty());
        EXPECT_EQ(w.sound->calls[0].clip, c.music);
        EXPECT_TRUE(w.sound->calls[0].loop);
        EXPECT_FLOAT_EQ(w.sound->calls[0].volume, c.volume);
        // Asks for a binding in the scene's own container. Pizza and Cocktail have none, so code
        // shared by all the games cannot count on this service being there.
        EXPECT_EQ(w.Scene().HasLocalBinding<MiniGames::Service::ISelectMiniGamesService>(), c.hasSelection);
        EXPECT_FALSE(w.Find("GeneralScene/windowReturn").IsActiveSelf());
    }
}

TEST(GameScenes, HomeThenCloseKeepsTheStepAndConfirmingGoesThroughLoadingToTheCarousel) {
    ShellWorld w;
    w.Store().SetInt("StartMenuSelect", 1);  // within a launch, after the first menu visit
    w.Load("Pizza");
    // This node belongs to the Pizza scene, so the reference is used only before the scene is
    // left.
    auto& panel = w.Find("GeneralScene/windowReturn");
    w.Tap("GeneralScene/homeButton");
    // Opening is checked through the whole hierarchy, since the panel is visible only if its
    // parents are active too. Closing is checked on the panel's own flag, which shows that the
    // panel itself was switched off and not just hidden by a parent.
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    w.Tap("GeneralScene/windowReturn/closeBtn");
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(w.Top(), "GeneralScene");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Pizza");
    EXPECT_EQ(w.sound->Clicks(), 2);

    w.Tap("GeneralScene/homeButton");
    w.Tap("GeneralScene/windowReturn/returnBtn");
    // The scene load runs at the start of the next frame, so the active name changes only after
    // this.
    w.Frame();
    // The two ways out of a game are checked against different constants: the short name here, and
    // kMenuScene after the finish window.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kMenuSceneShortName);
    EXPECT_TRUE(w.analytics->events.empty()) << "leaving a game sends nothing";
    EXPECT_EQ(w.Top(), "Loading");
    // The stored StartMenuSelect of 1 makes the loading window lead on to the carousel.
    EXPECT_TRUE(w.WaitForWindow("SelectMenu"));
}

TEST(GameScenes, FinishWindowCheersThenReportsTheGameCountsAndLeaves) {
    ShellWorld w;
    // The names are set before the load and still appear in the report afterwards, so this service
    // outlives a scene change. Both become part of the analytics lines.
    w.GameData().SetNameGame("start.game.burger");
    w.GameData().SetFinishGame("game.burger");
    w.Load("Burger");
    SignalExtensions::OpenWindow<MiniGames::Ui::Windows::FinishWindow>(w.SceneBus(), EWindowLayer::Local);
    ASSERT_EQ(w.Top(), "Finish");
    auto& skeleton = *w.Scene().Resolve<MiniGames::Ui::Finish::FinishView>()->skeleton;
    ASSERT_TRUE(skeleton.Animation().Current());
    EXPECT_FALSE(skeleton.Animation().Current()->loop) << "the entrance plays once";
    const std::string entrance = skeleton.Animation().Current()->Name();
    // Waits for the animation name to change. The limit of 600 frames makes an entrance that never
    // ends fail on the next check instead of hanging the run.
    for (int i = 0; i < 600 && skeleton.Animation().Current()->Name() == entrance; ++i) w.Frame();
    // The second name in the skeleton's list is the loop that follows the entrance. With fewer
    // than two names, at() throws rather than reading past the end.
    EXPECT_EQ(skeleton.Animation().Current()->Name(), skeleton.animationNames.at(1));
    EXPECT_TRUE(skeleton.Animation().Current()->loop);

    w.Tap("Finish/btnPlay");
    EXPECT_EQ(w.analytics->Lines(), (std::vector<std::string>{"funnel.start.game.burger.finish.game",
                                                              "funnel.level.finish.type.game.burger",
                                                              "funnel.level.finish.counter.1"}));
    // The store holds the number for the next finish, not the last one sent. With nothing stored
    // the line carries 1 and 2 is saved; the second finish below sends 2 and saves 3.
    EXPECT_EQ(w.StoreOnDisk().GetInt("FinishMiniGames", -1), 2);
    EXPECT_FALSE(w.StoreOnDisk().HasKey("StartMiniGames")) << "the two counters are independent";
    w.Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kMenuScene);

    // The next finish continues the count.
    w.analytics->events.clear();
    // The game names are left as they were, since only the counter line is checked this time.
    w.Load("Cake");
    SignalExtensions::OpenWindow<MiniGames::Ui::Windows::FinishWindow>(w.SceneBus(), EWindowLayer::Local);
    w.Tap("Finish/btnPlay");
    EXPECT_EQ(w.analytics->Lines().back(), "funnel.level.finish.counter.2");
    EXPECT_EQ(w.StoreOnDisk().GetInt("FinishMiniGames", -1), 3);
}

TEST(GameScenes, LoadingRefreshShowsTheScenesDishFillsInOneAndAHalfSecondsAndGoesBack) {
    struct Case {
        const char* scene;
        // A plain function pointer is enough because the lambdas below capture nothing; their auto
        // parameter becomes the service interface on conversion.
        void (*select)(MiniGames::Service::ISelectMiniGamesService&);
        const char* picture;  // the element whose sprite the handle takes; null: unchanged
    };
    // The fourth row selects both the cake and the hot dog, and the hot dog's picture must win.
    // The last row has no flag set, so the handle has to keep the sprite it had.
    Case cases[] = {
        {"Burger", [](auto& s) { s.SelectBurger(true); }, "burger"},
        {"Cake", [](auto& s) { s.SelectCake(true); }, "cake"},
        {"HotDog", [](auto& s) { s.SelectHotDog(true); }, "hotdog"},
        {"HotDog", [](auto& s) { s.SelectCake(true), s.SelectHotDog(true); }, "hotdog"},
        // The burger's first step selects the burger when the scene starts; cleared, no flag is set.
        {"Burger", [](auto& s) { s.ResetSelect(false); }, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ShellWorld w;
        w.Load(c.scene);
        // The flags must be set before the window opens. The sprite is checked right after
        // opening, with no frame in between, so the picture is chosen at that moment.
        c.select(*w.Scene().Resolve<MiniGames::Service::ISelectMiniGamesService>());
        auto view = w.Scene().Resolve<MiniGames::Ui::LoadingRefreshScreen::LoadingRefreshScreenView>();
        std::string before = view->handler->sprite;
        // A leftover value from an earlier showing. Without a reset on opening, the bar would
        // still be near 40 and fail the check for less than 5.
        view->slider->SetValue(40);
        SignalExtensions::OpenWindow<MiniGames::Ui::Windows::LoadingRefreshScreenWindow>(w.SceneBus(),
                                                                                        EWindowLayer::Local);
        ASSERT_EQ(w.Top(), "LoadingRefresh");
        // The expected sprite is read from the element in the scene, so the test holds when the
        // artwork changes.
        std::string expected = c.picture ? w.Find("LoadingRefresh/" + std::string(c.picture)).GetComponent<engine::Image>()->sprite
                                         : before;
        EXPECT_EQ(view->handler->sprite, expected);
        w.Frame();
        // The limit is 5 and not 0 because one frame of filling has already passed.
        EXPECT_LT(view->slider->value, 5) << "the bar starts empty";
        // The two waits bracket the 1.5 seconds: after 1.3 the window must still be open, and
        // after 1.6 in total the bar is full and the window has gone.
        w.Wait(1.3f);
        EXPECT_EQ(w.Top(), "LoadingRefresh");
        w.Wait(0.3f);
        EXPECT_FLOAT_EQ(view->slider->value, 100);
        EXPECT_EQ(w.Top(), "GeneralScene");
    }
}

TEST(WindowNames, EveryMemberIsNamedByItsOwnTextAndNamesAreUnique) {
    struct Case {
        int value;
        const char* name;
    };
    // These pairs pin numbers to names, so inserting a member in the middle, which shifts the
    // later ones, fails here.
    Case spotChecks[] = {{0, "Menu"},           {1, "SelectMenu"}, {3, "GeneralScene"},    {4, "Finish"},
                         {5, "ForParents"},     {8, "Loading"},    {9, "DevTools"},        {12, "Splash"},
                         {19, "CakeFirstWindow"}, {25, "LoadingRefresh"}, {31, "MixerCocktail"}, {56, "HotdogFinish"}};
    using MiniGames::Ui::Windows::EWindow;
    for (auto& c : spotChecks) {
        EXPECT_EQ(MiniGames::Ui::Windows::EWindowName(EWindow(c.value)), c.name);
        EXPECT_EQ(MiniGames::Ui::Windows::EWindowFromName(c.name), EWindow(c.value));
    }
    int members = 0;
    // The range reaches past both ends, so a member added just outside the known values changes
    // the count. Values without a member give an empty name and are skipped.
    for (int v = -1; v <= 60; ++v) {
        auto name = MiniGames::Ui::Windows::EWindowName(EWindow(v));
        if (name.empty()) continue;
        ++members;
        // The way back proves uniqueness: if two values shared a name, the lookup could return
        // only one of them, and the check would fail for the other.
        EXPECT_EQ(MiniGames::Ui::Windows::EWindowFromName(name), EWindow(v)) << name;
    }
    // 0 to 56 is 57 values, less the four gaps 6, 7, 10 and 11, which leaves 53. A new member
    // needs this number raised.
    EXPECT_EQ(members, 53);
    // 57 is not a gap inside the range but the first value after the last member.
    for (int gap : {6, 7, 10, 11, 57}) EXPECT_TRUE(MiniGames::Ui::Windows::EWindowName(EWindow(gap)).empty()) << gap;
    // The lookup is case-sensitive: "Menu" is a window and "menu" is not. An unknown name gives an
    // empty optional.
    EXPECT_FALSE(MiniGames::Ui::Windows::EWindowFromName("menu").has_value());
}

}  // namespace
