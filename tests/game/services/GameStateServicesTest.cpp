// The game data service and the mini-game selection service: initial values, setters,
// notification only on change, ResetSelect order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGames/Service/Impls/GameDataService.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"

using MiniGames::Service::GameDataService;
using MiniGames::Service::IGameDataService;
using MiniGames::Service::ISelectMiniGamesService;
using MiniGames::Service::SelectMiniGamesService;

// The flag reads the other way round from what one might expect: false means swipes are allowed,
// and the carousel holds it at true while a step is running.
TEST(GameDataService, StartsWithoutNamesAndWithSwipesAllowed) {
    GameDataService service;
    const IGameDataService& data = service;
    EXPECT_EQ(data.NameGame().Value(), "");
    EXPECT_FALSE(data.IsSwipe().Value());
    EXPECT_EQ(data.FinishGame().Value(), "");
}

TEST(GameDataService, SettersNotifyOnlyOnChange) {
    GameDataService service;
    std::vector<bool> swipes;
    // The subscription is kept in a variable for the whole test. Subscribing does not report the
    // current value, or the expected list below would begin with an extra false.
    auto sub = service.IsSwipe().Subscribe([&](bool v) { swipes.push_back(v); });

    service.SetSwipe(false);  // already false
    service.SetSwipe(true);
    service.SetSwipe(true);   // already true
    service.SetSwipe(false);
    // Four calls give two entries: false to false is silent, false to true reports, true to true
    // is silent, true to false reports.
    EXPECT_EQ(swipes, (std::vector<bool>{true, false}));
}

TEST(GameDataService, TheLastGameStartedWins) {
    GameDataService service;
    std::vector<std::string> names;
    auto sub = service.NameGame().Subscribe([&](const std::string& v) { names.push_back(v); });

    // The two names are independent values. The service does not derive one from the other, so a
    // game has to set both when it starts.
    service.SetNameGame("start.game.pizza");
    service.SetFinishGame("game.pizza");
    service.SetNameGame("start.game.cake");
    service.SetFinishGame("game.cake");
    service.SetNameGame("start.game.cake");  // same game again: no news

    EXPECT_EQ(service.NameGame().Value(), "start.game.cake");
    EXPECT_EQ(service.FinishGame().Value(), "game.cake");
    // Three calls to SetNameGame but two entries, because the last one repeats the text already
    // held.
    EXPECT_EQ(names, (std::vector<std::string>{"start.game.pizza", "start.game.cake"}));
}

namespace {

// Records every flag change in order, as "cake=1".
struct SelectionLog {
    std::vector<std::string> changes;
    // Declared after changes on purpose: members are destroyed in reverse order, so the
    // subscriptions go before the list that their callbacks write to.
    std::vector<engine::Subscription> subs;
    // The callbacks keep a pointer to this object, so it must stay where it was built and not be
    // copied or moved. The tests declare it after the service, so it is also destroyed first.
    explicit SelectionLog(const ISelectMiniGamesService& s) {
        auto watch = [this](const engine::ObservableValue<bool>& flag, std::string name) {
            // The name is captured by copy because the parameter is gone once watch returns, while
            // the callback lives on.
            subs.push_back(flag.Subscribe([this, name](bool v) { changes.push_back(name + "=" + (v ? "1" : "0")); }));
        };
        watch(s.IsCake(), "cake");
        watch(s.IsBurger(), "burger");
        watch(s.IsHotDog(), "hotdog");
        watch(s.IsIcecream(), "icecream");
    }
};

}  // namespace

TEST(SelectMiniGamesService, AllFlagsStartFalse) {
    SelectMiniGamesService s;
    EXPECT_FALSE(s.IsCake().Value());
    EXPECT_FALSE(s.IsBurger().Value());
    EXPECT_FALSE(s.IsHotDog().Value());
    EXPECT_FALSE(s.IsIcecream().Value());
}

TEST(SelectMiniGamesService, EachSelectSetsItsOwnFlag) {
    struct Case {
        const char* name;
        // Setter and getter are stored as pointers to interface members, so one loop body checks
        // all four pairs, and the service has to be used through the interface.
        void (ISelectMiniGamesService::*select)(bool);
        const engine::ObservableValue<bool>& (ISelectMiniGamesService::*flag)() const;
    };
    const Case cases[] = {
        {"cake", &ISelectMiniGamesService::SelectCake, &ISelectMiniGamesService::IsCake},
        {"burger", &ISelectMiniGamesService::SelectBurger, &ISelectMiniGamesService::IsBurger},
        {"hotdog", &ISelectMiniGamesService::SelectHotDog, &ISelectMiniGamesService::IsHotDog},
        {"icecream", &ISelectMiniGamesService::SelectIcecream, &ISelectMiniGamesService::IsIcecream},
    };
    for (const auto& c : cases) {
        SelectMiniGamesService service;
        ISelectMiniGamesService& s = service;
        SelectionLog log(s);
        (s.*c.select)(true);
        EXPECT_TRUE((s.*c.flag)().Value()) << c.name;
        // Comparing the whole list also proves that no other flag changed: selecting one dish does
        // not clear or set the rest.
        EXPECT_EQ(log.changes, (std::vector<std::string>{std::string(c.name) + "=1"})) << c.name;
    }
}

// A fresh service holds false everywhere, so resetting to true changes each flag and makes the
// full order visible. Resetting to false would log nothing here.
TEST(SelectMiniGamesService, ResetSelectAssignsAllFourInOrder) {
    SelectMiniGamesService s;
    SelectionLog log(s);
    s.ResetSelect(true);
    EXPECT_EQ(log.changes, (std::vector<std::string>{"cake=1", "burger=1", "hotdog=1", "icecream=1"}));
}

TEST(SelectMiniGamesService, FirstStepResetThenSelectLeavesOneFlag) {
    // What the first step of a game does: reset, then choose its own game.
    SelectMiniGamesService s;
    s.SelectBurger(true);  // left over from nowhere: a fresh scene has a fresh service, but be sure
    // Subscribed after the burger was selected, so "burger=1" is not part of the expected list.
    SelectionLog log(s);
    s.ResetSelect(false);
    s.SelectHotDog(true);
    EXPECT_FALSE(s.IsCake().Value());
    EXPECT_FALSE(s.IsBurger().Value());
    EXPECT_TRUE(s.IsHotDog().Value());
    EXPECT_FALSE(s.IsIcecream().Value());
    // Flags that already held false are not reported again.
    EXPECT_EQ(log.changes, (std::vector<std::string>{"burger=0", "hotdog=1"}));
}
