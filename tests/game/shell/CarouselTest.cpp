// The game carousel: placement from the stored dish, arrow steps, swipes and their guards,
// dish presses with their events, counters and scene loads.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGames/Ui/SelectMenuGame/SelectMenuController.h"
#include "ShellWorld.h"
#include "engine/ui/Button.h"

namespace {

using MiniGames::Ui::SelectMenuGame::SelectMenuController;
using shelltest::ShellWorld;



// Straight to the carousel, as on a return from a game, with `stored` as "CurrentButton".
SelectMenuController& OpenCarousel(ShellWorld& w, int stored = -1) {
    if (stored >= 0) w.Store().SetInt("CurrentButton", stored);
    w.Store().SetInt("StartMenuSelect", 1);
    w.Load(Installers::kMenuScene);
    EXPECT_TRUE(w.WaitForWindow("SelectMenu"));
    w.analytics->events.clear();
    w.sound->calls.clear();
    return *w.Scene().Resolve<SelectMenuController>();
}

// Screen pixels over nothing that catches the pointer (below the dishes, between the arrows).
constexpr engine::Vec2 kFreeSpot{960, 100};

engine::Node& Dish(ShellWorld& w, int i) { return w.Find("SelectMenu/buttonGame" + std::to_string(i)); }

// Which dish sits at x = -1100, 0 and 1100 at its slot's scale.
struct Row {
    int left = -1, centre = -1, right = -1;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "[" << r.left << " " << r.centre << " " << r.right << "]";
}
Row Visible(ShellWorld& w) {
    Row r;
    for (int i = 0; i < 6; ++i) {
        auto& n = Dish(w, i);
        if (n.anchoredPosition.y != 120) continue;
        if (n.anchoredPosition.x == 0 && n.localScale.x == 1) r.centre = i;
        if (n.anchoredPosition.x == -1100 && n.localScale.x == 0.5f) r.left = i;
        if (n.anchoredPosition.x == 1100 && n.localScale.x == 0.5f) r.right = i;
    }
    return r;
}

TEST(Carousel, StoredDishIsCentredBetweenItsWrappingNeighbours) {
    struct Case {
        int stored;
        Row row;
    };
    // -1: nothing stored; 9: a value no dish has (an old or damaged store) counts as nothing.
    Case cases[] = {{-1, {5, 0, 1}}, {0, {5, 0, 1}}, {3, {2, 3, 4}}, {5, {4, 5, 0}}, {9, {5, 0, 1}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ShellWorld w;
        auto& carousel = OpenCarousel(w, c.stored);
        EXPECT_EQ(Visible(w), c.row);
        EXPECT_EQ(carousel.CurrentButton(), c.row.centre);
        EXPECT_EQ(carousel.PrevPosCalculate(), c.row.left);
        EXPECT_EQ(carousel.NextPosCalculate(), c.row.right);
    }
}

TEST(Carousel, ArrowStepsWrapAndSixNextStepsBringTheFirstDishBack) {
    ShellWorld w;
    OpenCarousel(w, 0);
    auto& next = *w.Find("SelectMenu/nextButton").GetComponent<engine::Button>();
    auto& prev = *w.Find("SelectMenu/prevButton").GetComponent<engine::Button>();
    std::vector<int> centres;
    for (int step = 0; step < 6; ++step) {
        w.Tap("SelectMenu/nextButton");
        // During the step nothing else may start one.
        EXPECT_FALSE(next.IsInteractable());
        EXPECT_FALSE(prev.IsInteractable());
        EXPECT_FALSE(Dish(w, 0).GetComponent<engine::Button>()->IsInteractable());
        EXPECT_TRUE(w.GameData().IsSwipe().Value());
        w.Wait(1.05f);
        EXPECT_TRUE(next.IsInteractable());
        EXPECT_TRUE(prev.IsInteractable());
        EXPECT_FALSE(w.GameData().IsSwipe().Value());
        Row r = Visible(w);
        EXPECT_EQ(r.left, (r.centre + 5) % 6);
        EXPECT_EQ(r.right, (r.centre + 1) % 6);
        centres.push_back(r.centre);
    }
    EXPECT_EQ(centres, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    w.Tap("SelectMenu/prevButton");
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{4, 5, 0}));
    // The dishes that left were parked off screen at full size for their next entrance.
    for (int i : {1, 2, 3}) EXPECT_EQ(Dish(w, i).anchoredPosition.y, 2200) << i;
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kMenuScene);
}

TEST(Carousel, OnlyAMostlyHorizontalFirstMovementOfMoreThanTenPixelsSwipes) {
    struct Case {
        engine::Vec2 delta;
        Row after;
    };
    // Starting at dish 2: finger right brings the previous dish, finger left the next one.
    Case cases[] = {
        {{-200, 0}, {2, 3, 4}}, {{200, 0}, {0, 1, 2}},  {{-11, 0}, {2, 3, 4}}, {{11, 3}, {0, 1, 2}},
        {{-10, 0}, {1, 2, 3}},  {{10, 0}, {1, 2, 3}},   {{-3, 2}, {1, 2, 3}},  {{60, 200}, {1, 2, 3}},
        {{-100, -100}, {1, 2, 3}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        ShellWorld w;
        OpenCarousel(w, 2);
        w.Swipe(kFreeSpot, c.delta);
        w.Wait(1.05f);
        EXPECT_EQ(Visible(w), c.after);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Installers::kMenuScene) << "a swipe is no dish press";
    }
}

TEST(Carousel, AFingerDecidesOnceAndASecondSwipeWaitsForTheLatch) {
    ShellWorld w;
    OpenCarousel(w, 0);
    // First movement vertical: the same finger going sideways afterwards does nothing.
    engine::Input::FeedDown(0, {960, 100});
    w.Frame();
    engine::Input::FeedMove(0, {962, 160});
    w.Frame();
    engine::Input::FeedMove(0, {500, 160});
    w.Frame();
    engine::Input::FeedUp(0, {500, 160});
    w.Frame();
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{5, 0, 1}));

    // A tap that never moved must not leave its start behind for the next finger.
    w.Tap("SelectMenu/homeButton");
    ASSERT_EQ(w.Top(), "Menu");
    w.Tap("Menu/btnPlayAnimation");
    ASSERT_TRUE(w.WaitForWindow("SelectMenu"));
    engine::Input::FeedDown(0, {700, 40});
    w.Frame();
    engine::Input::FeedUp(0, {700, 40});
    w.Frame();
    engine::Input::FeedDown(0, {1260, 40});
    w.Frame();
    engine::Input::FeedMove(0, {1250, 40});  // 10 px from here, 550 px from the tap
    w.Frame();
    engine::Input::FeedUp(0, {1250, 40});
    w.Frame();
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{5, 0, 1}));

    // A swipe steps; another one after the step but within 1.2 s is ignored; later it works.
    w.Swipe(kFreeSpot, {-300, 0});
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{0, 1, 2}));
    EXPECT_FALSE(w.GameData().IsSwipe().Value()) << "the step is over";
    w.Swipe(kFreeSpot, {-300, 0});
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{0, 1, 2}));
    w.Swipe(kFreeSpot, {-300, 0});
    w.Wait(1.05f);
    EXPECT_EQ(Visible(w), (Row{1, 2, 3}));
}

TEST(Carousel, SwipesDoNothingWhileTheCarouselIsHiddenOrBusy) {
    ShellWorld w;
    OpenCarousel(w, 0);
    w.Tap("SelectMenu/nextButton");  // a step of 1 s starts
    w.Wait(0.2f);
    w.Swipe(kFreeSpot, {-300, 0});
    w.Tap("SelectMenu/homeButton");  // leave during the step
    w.Wait(1.5f);
    EXPECT_TRUE(w.GameData().IsSwipe().Value()) << "the step's end must not wake a hidden carousel";
    w.Swipe(kFreeSpot, {-300, 0});
    w.Wait(1.5f);
    EXPECT_EQ(Visible(w), (Row{0, 1, 2}));
}

TEST(Carousel, EachDishPressSendsItsEventsStoresItsIndexAndLoadsItsScene) {
    struct Case {
        int dish;
        const char* scene;
        const char* game;
    };
    Case cases[] = {{0, "Pizza", "game.pizza"},        {1, "Cake", "game.cake"},
                    {2, "Burger", "game.burger"},      {3, "Cocktail", "game.beverage"},
                    {4, "Icecream", "game.icecream"},  {5, "HotDog", "game.hotdog"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ShellWorld w;
        OpenCarousel(w, c.dish);
        w.Tap("SelectMenu/buttonGame" + std::to_string(c.dish));
        w.Frame();  // the load runs at the start of the next frame
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
        std::string game = c.game;
        EXPECT_EQ(w.analytics->Lines(), (std::vector<std::string>{
                                            "funnel.level.selector." + game + ".click.success",
                                            "funnel.level.start.type." + game,
                                            "funnel.level.start.counter.1",
                                        }));
        EXPECT_EQ(w.sound->Clicks(), 1);
        auto disk = w.StoreOnDisk();
        EXPECT_EQ(disk.GetInt("CurrentButton", -1), c.dish);
        EXPECT_EQ(disk.GetInt("StartMiniGames", -1), 2);
        EXPECT_EQ(w.GameData().NameGame().Value(), "start." + game);
        EXPECT_EQ(w.GameData().FinishGame().Value(), game);
        EXPECT_EQ(w.Top(), "GeneralScene");
    }
}

TEST(Carousel, StartCounterContinuesFromTheStoreAndTheNextVisitCentresTheLastDish) {
    ShellWorld w;
    w.Store().SetInt("StartMiniGames", 7);
    OpenCarousel(w, 0);
    w.Tap("SelectMenu/nextButton");
    w.Wait(1.05f);
    w.Tap("SelectMenu/buttonGame1");
    w.Frame();
    EXPECT_EQ(w.analytics->Lines().back(), "funnel.level.start.counter.7");
    EXPECT_EQ(w.StoreOnDisk().GetInt("StartMiniGames", -1), 8);
    w.analytics->events.clear();
    OpenCarousel(w);
    EXPECT_EQ(Visible(w), (Row{0, 1, 2}));
    w.Tap("SelectMenu/buttonGame1");
    EXPECT_EQ(w.analytics->Lines().back(), "funnel.level.start.counter.8");
}

}  // namespace
