// The drink's routing service on its own: which window each fruit opens as the first and as
// the second fruit (with the back signals before it), the colour counters and skins it leaves,
// the drink's colour, and the checks that must change nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"

#include "MiniGames/Coctail/IngredientFruit/FruitRoute.h"
#include "MiniGames/Service/Impls/SelectFruitService.h"
#include "MiniGames/Service/Impls/SelectMiniGamesCocktailService.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Signals/WindowSignals.h"
#include "engine/di/SignalBus.h"

namespace {

using MiniGames::Coctail::ECocktailMiniGame;
using MiniGames::Coctail::IngredientFruit;
using MiniGames::Coctail::IngredientFruitName;
using MiniGames::Coctail::kAllIngredientFruits;

// The window requests the service makes, as "back" and "open NAME".
struct Drink {
    // Both signals are declared on the Local layer before anything subscribes to them, and each
    // handler appends to requests, so that list keeps the order in which the service asked. The
    // handlers capture this, so a Drink has to stay at the address where it was built; copying or
    // moving one would leave them writing to the old object.
    Drink() {
        bus->DeclareSignal<Tessel::Signals::SignalOpenWindow>(Tessel::EWindowLayer::Local);
        bus->DeclareSignal<Tessel::Signals::SignalBackWindow>(Tessel::EWindowLayer::Local);
        subs.push_back(bus->Subscribe<Tessel::Signals::SignalOpenWindow>(
            Tessel::EWindowLayer::Local, [this](const Tessel::Signals::SignalOpenWindow& s) {
                // A window asked for by name is logged under that name, and one asked for by type
                // under its type's name. That is why the expected lists mix short names such as
                // SecondFruitNinja with the fully qualified GeneralSceneWindow.
                requests.push_back("open " + (s.Name ? *s.Name : s.Type->Name()));
            }));
        subs.push_back(bus->Subscribe<Tessel::Signals::SignalBackWindow>(Tessel::EWindowLayer::Local,
                                                                         [this] { requests.push_back("back"); }));
    }
    void Choose(IngredientFruit first, IngredientFruit second) {
        // The fruit service takes names, not enum values, so a test can also hand it a name that
        // is no fruit.
        fruits.SelectFirstFruit(std::string(IngredientFruitName(first)));
        fruits.SelectSecondFruit(std::string(IngredientFruitName(second)));
    }
    // The first fruit prepared and routed, its mini-game ended, the second prepared and routed.
    void Route() {
        // The order matters. A first fruit that needs preparing is not routed until it is reported
        // clear, and the second is not routed until the first mini-game is complete. For two valid
        // fruits this leaves six requests: 0 to 2 for the first fruit, 3 to 5 for the second.
        routing.CheckClearFirstFruit(true);
        routing.CheckFirstGame(fruits, nullptr);
        routing.CompleteFirstGame(true);
        routing.CheckClearSecondFruit(true);
        routing.CheckSecondGame(fruits, nullptr);
    }
    // Members are initialised in the order they are declared, so the bus has to stand above
    // routing, whose initialiser uses it.
    std::shared_ptr<engine::di::SignalBus> bus = std::make_shared<engine::di::SignalBus>();
    // Holds the subscription handles for as long as the Drink lives.
    std::vector<engine::di::SignalSubscription> subs;
    std::vector<std::string> requests;
    MiniGames::Service::SelectFruitService fruits;
    MiniGames::Service::SelectMiniGamesCocktailService routing{bus};
};

// Takes the mini-game from the route table and turns it into the window name expected in an "open"
// request. The final return is reached only by a value outside the three cases, and then the
// comparison with the request fails.
std::string WindowOf(IngredientFruit fruit) {
    switch (MiniGames::Coctail::RouteOf(fruit).miniGame) {
        case ECocktailMiniGame::Slicing: return "SecondFruitNinja";
        case ECocktailMiniGame::Dish: return "SecondDivideFruit";
        case ECocktailMiniGame::MelonBalls: return "SecondWatermelon";
    }
    return "";
}

// Skins and the need for preparing are written out by hand, so a changed route table fails here.
// The window is looked up through RouteOf, so that part checks that the service follows the table,
// not what the table says.
TEST(CocktailRouting, EveryFruitOpensItsOwnMiniGameAsTheFirstAndAsTheSecondFruit) {
    struct Row {
        IngredientFruit fruit;
        const char* skin;
        const char* color;
        bool prepared;
    } rows[] = {
        {IngredientFruit::Qiwi, "qiwi", "green", true},          {IngredientFruit::Pear, "pear", "green", false},
        {IngredientFruit::Peach, "peach", "yellow", true},       {IngredientFruit::Banana, "banana", "yellow", true},
        {IngredientFruit::Strawberry, "strawberry", "red", false}, {IngredientFruit::Orange, "orange", "yellow", true},
        {IngredientFruit::Blueberry, "blueberry", "violet", false}, {IngredientFruit::Watermelon, "watermelon", "red", true},
    };
    for (const Row& row : rows) {
        // Adds the fruit's name to a failure message, since all eight rows run through the same
        // lines.
        SCOPED_TRACE(IngredientFruitName(row.fruit));
        EXPECT_EQ(MiniGames::Coctail::RouteOf(row.fruit).needsPreparing, row.prepared);
        // The partner only has to be a different fruit. It is Qiwi for seven rows and Banana for
        // the Qiwi row itself.
        IngredientFruit other = row.fruit == IngredientFruit::Qiwi ? IngredientFruit::Banana : IngredientFruit::Qiwi;
        Drink asFirst;
        asFirst.Choose(row.fruit, other);
        // Reported clear for every row, including fruits that need no preparing, so one sequence
        // of calls serves the whole table.
        asFirst.routing.CheckClearFirstFruit(true);
        asFirst.routing.CheckFirstGame(asFirst.fruits, nullptr);
        // The whole list is compared, so an extra, missing or reordered request fails. The
        // preparation window is closed first, then the mini-game is opened, then the general
        // scene.
        EXPECT_EQ(asFirst.requests,
                  (std::vector<std::string>{"back", "open " + WindowOf(row.fruit), "open MiniGames::Ui::Windows::GeneralSceneWindow"}));
        // The number before the slash is the fruit's place in the drink, not part of its own skin
        // name: a pear gives "1/pear" as the first fruit and "2/pear" as the second.
        EXPECT_EQ(asFirst.routing.IsFirstNameSkin().Value(), std::string("1/") + row.skin);
        EXPECT_EQ(asFirst.routing.PrepareFruit().Value(), "prepare.fruit.1");

        Drink asSecond;
        asSecond.Choose(other, row.fruit);
        asSecond.Route();
        // Drops the three requests made for the first fruit, leaving what the second one caused.
        std::vector<std::string> second(asSecond.requests.begin() + 3, asSecond.requests.end());
        std::vector<std::string> expected{"back", "open " + WindowOf(row.fruit),
                                          "open MiniGames::Ui::Windows::GeneralSceneWindow"};
        // The same for a pear, which needs no preparing: one back, so that the mini-game
        // under the preparation window is not shown again.
        EXPECT_EQ(second, expected);
        EXPECT_EQ(asSecond.routing.IsSecondNameSkin().Value(), std::string("2/") + row.skin);
        EXPECT_EQ(asSecond.routing.PrepareFruit().Value(), "prepare.fruit.2");
    }
}

// Eight fruits in ordered pairs without repeats make 8 * 7 = 56 drinks. Each is routed to the end
// and its colour compared with one worked out here from the two routes.
TEST(CocktailRouting, TheDrinkTakesTheFirstColourOfVioletRedYellowGreenOverAll56Pairs) {
    // Uses the colour's enum value as its priority, lowest first, so the order of the colour
    // enumerators is part of the rule. Reordering them changes which colour wins.
    auto rank = [](IngredientFruit f) { return int(MiniGames::Coctail::RouteOf(f).color); };
    for (IngredientFruit first : kAllIngredientFruits)
        for (IngredientFruit second : kAllIngredientFruits) {
            if (first == second) continue;
            Drink d;
            d.Choose(first, second);
            d.Route();
            // Orange (yellow) with Blueberry (violet) picks Blueberry, in either order. On a tie
            // the first fruit is taken, but both then have the same colour, so the choice makes no
            // difference.
            IngredientFruit winner = rank(first) <= rank(second) ? first : second;
            std::string color(DrinkColorName(MiniGames::Coctail::RouteOf(winner).color));
            EXPECT_EQ(d.routing.IsColorName().Value(), color) << IngredientFruitName(first) << "+" << IngredientFruitName(second);
            EXPECT_EQ(d.routing.IsWaterNameSkin().Value(), "3/" + color);
            // Each routed fruit adds one to a single colour counter. Pear and Qiwi give green 2,
            // Strawberry and Banana give red 1 and yellow 1; the sum is 2 in both cases.
            int counted = d.routing.RedColor().Value() + d.routing.VioletColor().Value() +
                          d.routing.GreenColor().Value() + d.routing.YellowColor().Value();
            EXPECT_EQ(counted, 2);
        }
}

// The expected skins are literals here, so these cases still hold the rule in place if the route
// colours and the ranking in the test above change together. The last pair has two fruits of one
// colour.
TEST(CocktailRouting, TheNamedExamples) {
    struct Case {
        IngredientFruit a, b;
        const char* water;
    } cases[] = {{IngredientFruit::Strawberry, IngredientFruit::Banana, "3/red"},
                 {IngredientFruit::Banana, IngredientFruit::Qiwi, "3/yellow"},
                 {IngredientFruit::Orange, IngredientFruit::Blueberry, "3/violet"},
                 {IngredientFruit::Pear, IngredientFruit::Qiwi, "3/green"}};
    for (const Case& c : cases) {
        Drink d;
        d.Choose(c.a, c.b);
        d.Route();
        EXPECT_EQ(d.routing.IsWaterNameSkin().Value(), c.water);
    }
}

TEST(CocktailRouting, ChecksOutOfTurnChangeNothing) {
    Drink d;
    d.Choose(IngredientFruit::Qiwi, IngredientFruit::Strawberry);
    // The first fruit still needs peeling; the second waits for the first mini-game.
    d.routing.CheckFirstGame(d.fruits, nullptr);
    // Clearing the second fruit is not enough by itself: the check after it still makes no
    // request, because the first mini-game has not been completed.
    d.routing.CheckClearSecondFruit(true);
    d.routing.CheckSecondGame(d.fruits, nullptr);
    EXPECT_TRUE(d.requests.empty());
    EXPECT_EQ(d.routing.PrepareFruit().Value(), "");
    // The same check that was refused above now goes through, so the early call did not use up the
    // fruit's turn.
    d.routing.CheckClearFirstFruit(true);
    d.routing.CheckFirstGame(d.fruits, nullptr);
    ASSERT_EQ(d.requests.size(), 3u);
    // Asked again while its mini-game runs, and after it ended.
    d.routing.CheckFirstGame(d.fruits, nullptr);
    d.routing.CompleteFirstGame(true);
    d.routing.CheckFirstGame(d.fruits, nullptr);
    // Still three requests after two more checks. A repeated routing would have made them six or
    // nine, and would have raised the green counter above 1.
    EXPECT_EQ(d.requests.size(), 3u);
    EXPECT_EQ(d.routing.GreenColor().Value(), 1);
    // The first call routes the strawberry and the second is ignored, which gives six requests in
    // total and a red counter of 1.
    d.routing.CheckSecondGame(d.fruits, nullptr);
    d.routing.CheckSecondGame(d.fruits, nullptr);
    EXPECT_EQ(d.requests.size(), 6u);
    EXPECT_EQ(d.routing.RedColor().Value(), 1);
}

TEST(CocktailRouting, APearSecondIsRoutedOnceAndASecondCheckLeavesEvenThePreparationOptionAlone) {
    Drink d;
    d.Choose(IngredientFruit::Banana, IngredientFruit::Pear);
    d.Route();
    size_t after = d.requests.size();
    // Sets the option to a value other than the "prepare.fruit.2" that routing the second fruit
    // left behind. If the repeated check wrote the option again, the comparison below would show
    // it.
    d.routing.SelectPrepareFruit("prepare.fruit.1");
    d.routing.CheckSecondGame(d.fruits, nullptr);
    EXPECT_EQ(d.requests.size(), after);
    EXPECT_EQ(d.routing.PrepareFruit().Value(), "prepare.fruit.1");
    EXPECT_EQ(d.routing.GreenColor().Value(), 1);
}

TEST(CocktailRouting, ANameThatIsNoFruitRoutesNothing) {
    Drink d;
    d.fruits.SelectFirstFruit("Cherry");
    // The fruit is reported clear so that the unknown name is the only thing left to stop the
    // routing.
    d.routing.CheckClearFirstFruit(true);
    d.routing.CheckFirstGame(d.fruits, nullptr);
    EXPECT_TRUE(d.requests.empty());
    EXPECT_EQ(d.routing.IsFirstNameSkin().Value(), "");
    // Asked for directly, because no fruit has been routed that could have led to it.
    d.routing.CheckSkinNameWater();
    EXPECT_EQ(d.routing.IsWaterNameSkin().Value(), "");
}

TEST(CocktailRouting, AMiniGameBeginsOncePerFruitRoutedToIt) {
    Drink d;
    d.Choose(IngredientFruit::Strawberry, IngredientFruit::Orange);
    // Strawberry and Orange both go to the dish, but choosing them is not enough: a round can
    // begin only after a fruit has been routed there.
    EXPECT_FALSE(d.routing.BeginMiniGame(ECocktailMiniGame::Dish));
    d.routing.CheckClearFirstFruit(true);
    d.routing.CheckFirstGame(d.fruits, nullptr);
    EXPECT_FALSE(d.routing.BeginMiniGame(ECocktailMiniGame::Slicing));
    EXPECT_TRUE(d.routing.BeginMiniGame(ECocktailMiniGame::Dish));
    // The round was taken by the call before, so a window shown again without a new fruit gets
    // false.
    EXPECT_FALSE(d.routing.BeginMiniGame(ECocktailMiniGame::Dish));
    d.routing.CompleteFirstGame(true);
    d.routing.CheckClearSecondFruit(true);
    d.routing.CheckSecondGame(d.fruits, nullptr);
    EXPECT_TRUE(d.routing.BeginMiniGame(ECocktailMiniGame::Dish));
    // Of the five calls only two returned true, and only those are counted. The refused Slicing
    // call leaves its count at 0.
    EXPECT_EQ(d.routing.MiniGamesBegun(ECocktailMiniGame::Dish), 2);
    EXPECT_EQ(d.routing.MiniGamesBegun(ECocktailMiniGame::Slicing), 0);
}

TEST(IngredientFruit, NamesRoundTripAndUnknownNamesAreNone) {
    for (IngredientFruit f : kAllIngredientFruits) EXPECT_EQ(MiniGames::Coctail::IngredientFruitFromName(IngredientFruitName(f)), f);
    // The lookup is case-sensitive: "Qiwi" is a fruit and "qiwi" is not, although the skin is
    // spelled in lower case.
    EXPECT_EQ(MiniGames::Coctail::IngredientFruitFromName("qiwi"), std::nullopt);
    EXPECT_EQ(MiniGames::Coctail::IngredientFruitFromName(""), std::nullopt);
    // Pins two enum numbers, so inserting or moving a fruit ahead of them fails here.
    EXPECT_EQ(int(IngredientFruit::Blueberry), 7);
    EXPECT_EQ(int(IngredientFruit::Pear), 3);
}

}  // namespace

namespace {

TEST(IngredientFruitCount, TemplateFieldsAreCheckedAndSwipesCountPairs) {
    using MiniGames::Coctail::IngredientFruitCount;
    auto ok = IngredientFruitCount::FromJson(
        {{"commonId", "Banana"}, {"countAnimations", 0}, {"listAnimations", 5}, {"nameFruitAnalytic", "banana"}});
    // The cast is unchecked and relies on FromJson having made an IngredientFruitCount. The
    // pointer is valid only while ok holds the object.
    auto* banana = static_cast<IngredientFruitCount*>(ok.get());
    EXPECT_EQ(banana->commonId, IngredientFruit::Banana);
    // With countAnimations 0 and listAnimations 5 the fruit takes three swipes.
    EXPECT_EQ(banana->Swipes(), 3);
    EXPECT_EQ(banana->nameFruitAnalytic, "banana");
    auto copy = banana->Clone();
    // Read through the derived type, to show that the copy kept this type's own fields.
    EXPECT_EQ(static_cast<IngredientFruitCount*>(copy.get())->listAnimations, 5);
    // In turn: no commonId, an unknown fruit, a number in place of a name, listAnimations equal to
    // countAnimations, a negative listAnimations, and an analytic name that is not a string. The
    // JSON library's own exceptions do not derive from std::runtime_error, so letting one of them
    // escape from FromJson would fail the test.
    for (nlohmann::json bad : {nlohmann::json{{"countAnimations", 0}},
                               nlohmann::json{{"commonId", "Cherry"}},
                               nlohmann::json{{"commonId", 3}},
                               nlohmann::json{{"commonId", "Pear"}, {"countAnimations", 2}, {"listAnimations", 2}},
                               nlohmann::json{{"commonId", "Pear"}, {"listAnimations", -1}},
                               nlohmann::json{{"commonId", "Pear"}, {"nameFruitAnalytic", 1}}})
        EXPECT_THROW(IngredientFruitCount::FromJson(bad), std::runtime_error) << bad.dump();
}

}  // namespace
