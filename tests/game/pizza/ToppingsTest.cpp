// Toppings: a touch takes a random piece, the dough keeps a dropped piece, anything else throws
// it away, a quick double tap removes a placed piece, and next hands the pizza to the oven.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "MiniGames/Pizza/DestroyObj.h"
#include "PizzaWorld.h"
#include "engine/ui/Graphic.h"

namespace pizzatest {
namespace {

struct ToppingsWorld : PizzaWorld {
    ToppingsWorld() { Open("PizzaFourth"); }
    size_t OnPizza() { return Find("PizzaFourth/pizzaSlot").Children().size(); }
    engine::Node& Item(int i) { return Find("PizzaFourth/ingredients" + std::to_string(i)); }
    size_t PiecesUnder(engine::Node& n) {
        size_t count = 0;
        for (auto& c : n.Children()) count += c->Name().find("Piece") != std::string::npos && !c->IsDestroyed();
        return count;
    }
};

TEST(Toppings, ATapWithoutDraggingTakesAPieceAndThrowsItAwayOnRelease) {
    ToppingsWorld w;
    w.Down("PizzaFourth/ingredients0");
    EXPECT_EQ(w.PiecesUnder(w.Item(0)), 1u);
    w.Up();
    w.Frame();
    EXPECT_EQ(w.PiecesUnder(w.Item(0)), 0u);
    EXPECT_EQ(w.OnPizza(), 0u);
}

TEST(Toppings, ADropBesideTheDoughThrowsThePieceAwayAndTheItemAlwaysGoesHome) {
    ToppingsWorld w;
    engine::Node& item = w.Item(4);
    engine::Node* tray = item.Parent();
    engine::Vec2 home = item.WorldPosition();
    // Just past the pizza's edge (480 units at this screen's scale of 0.75), and far away.
    for (engine::Vec2 offset : {engine::Vec2{360, 0}, engine::Vec2{0, -360}, engine::Vec2{-700, 300}}) {
        w.PlaceTopping(4, offset);
        EXPECT_EQ(w.OnPizza(), 0u) << offset.x << "," << offset.y;
        EXPECT_EQ(item.Parent(), tray);
        EXPECT_NEAR(item.WorldPosition().x, home.x, 0.5f);
        EXPECT_NEAR(item.WorldPosition().y, home.y, 0.5f);
    }
    w.PlaceTopping(4);
    EXPECT_EQ(w.OnPizza(), 1u);
    EXPECT_EQ(item.Parent(), tray);
    EXPECT_EQ(w.analytics->Steps(), std::vector<std::string>{"choose.ingredients.pepper"});
}

// The pizza is round (its rim reaches 430 units from the centre): a piece stays when its centre
// lands on it, crust included, and is thrown away on the board around it, corners included.
TEST(Toppings, TheDropZoneIsTheRoundPizza) {
    struct Case {
        engine::Vec2 units;  // from the pizza's centre, canvas units
        bool kept;
    } cases[] = {
        {{0, 0}, true},        {{-440, 0}, true},   {{0, 420}, true},     {{300, 300}, true},
        {{-310, -290}, true},  {{330, 330}, false}, {{-360, 360}, false}, {{0, -480}, false},
        {{470, 0}, false},     {{350, -300}, false},
    };
    for (const auto& k : cases) {
        ToppingsWorld w;
        w.PlaceTopping(0, k.units * w.canvas.ScaleFactor());
        EXPECT_EQ(w.OnPizza(), k.kept ? 1u : 0u) << k.units.x << "," << k.units.y;
    }
}

TEST(Toppings, APieceStaysWhereItWasDroppedAndEachToppingIsReportedOnce) {
    ToppingsWorld w;
    engine::Vec2 dropAt = w.ScreenOf("PizzaFourth/Dough") + engine::Vec2{90, -60};
    w.PlaceTopping(0, {90, -60});
    w.PlaceTopping(0, {-90, 60});
    w.PlaceTopping(1);
    ASSERT_EQ(w.OnPizza(), 3u);
    engine::Vec2 first = w.canvas.WorldToScreen(w.Find("PizzaFourth/pizzaSlot").Children()[0]->WorldPosition());
    EXPECT_NEAR(first.x, dropAt.x, 2);
    EXPECT_NEAR(first.y, dropAt.y, 2);
    EXPECT_EQ(w.analytics->Steps(),
              (std::vector<std::string>{"choose.ingredients.salami", "choose.ingredients.mushroom"}));
}

TEST(Toppings, EveryTouchDrawsAVariantAndAScaleOfItsOwn) {
    ToppingsWorld w;
    std::set<std::string> variants;
    std::set<float> scales;
    for (int i = 0; i < 12; ++i) {
        w.PlaceTopping(5, {float(i % 4) * 60 - 90, float(i / 4) * 60 - 60});
        engine::Node& piece = *w.Find("PizzaFourth/pizzaSlot").Children().back();
        variants.insert(piece.Name());
        scales.insert(piece.localScale.x);
        EXPECT_GE(piece.localScale.x, 0.9f);
        EXPECT_LE(piece.localScale.x, 1.0f);
        EXPECT_EQ(piece.localScale.x, piece.localScale.y);
    }
    EXPECT_EQ(variants.size(), 3u);
    EXPECT_GT(scales.size(), 6u);
}

TEST(DestroyObj, OnlyTwoPressesLessThanHalfASecondApartRemoveThePiece) {
    struct Case {
        std::vector<float> presses;
        bool removed;
    } cases[] = {
        {{0.0f, 0.4f}, true},
        {{0.0f, 0.49f}, true},
        {{0.0f, 0.7f}, false},
        {{0.0f, 0.7f, 1.0f}, false},  // the slow pair leaves the count at 2; the third press resets it
        {{0.0f, 0.7f, 1.0f, 1.3f}, false},
        {{0.0f, 0.7f, 1.0f, 1.3f, 1.5f}, true},
        {{0.0f, 1.2f}, false},
        {{0.0f, 1.2f, 1.5f}, false},  // more than 1 s resets at once: 1.5 is a first press
        {{0.0f, 1.2f, 1.5f, 1.8f}, true},
        {{0.0f}, false},
    };
    for (auto& c : cases) {
        auto root = engine::Node::Create("root");
        auto piece = engine::Node::Create("piece");
        root->AddChild(piece);
        auto* remover = piece->AddComponent<MiniGames::Pizza::DestroyObj>();
        for (float t : c.presses) {
            if (piece->IsDestroyed()) break;
            remover->OnClick(10 + t);
            engine::DestroyQueue::Flush(0);
        }
        EXPECT_EQ(piece->IsDestroyed(), c.removed) << c.presses.size() << " presses, last at " << c.presses.back();
    }
}

TEST(Toppings, AQuickDoubleTapOnAPlacedPieceRemovesIt) {
    ToppingsWorld w;
    w.PlaceTopping(2, {-120, 0});
    w.PlaceTopping(3, {150, 100});
    ASSERT_EQ(w.OnPizza(), 2u);
    engine::Vec2 piece = w.canvas.WorldToScreen(w.Find("PizzaFourth/pizzaSlot").Children()[0]->WorldPosition());
    w.Down(piece);
    w.Up();
    w.Wait(0.6f);
    w.Down(piece);
    w.Up();
    EXPECT_EQ(w.OnPizza(), 2u);  // 0.6 s apart
    w.Wait(0.2f);
    w.Down(piece);  // the third press after a slow pair only starts over
    w.Up();
    w.Wait(1.2f);
    w.Down(piece);
    w.Up();
    EXPECT_EQ(w.OnPizza(), 2u);
    w.Wait(0.2f);
    w.Down(piece);
    w.Up();
    w.Frame();
    EXPECT_EQ(w.OnPizza(), 1u);
}

TEST(Toppings, NextHandsThePizzaWithItsPiecesToTheOvenAndNothingOnItCatchesTouches) {
    ToppingsWorld w;
    w.PlaceTopping(6);
    w.PlaceTopping(7, {100, 100});
    w.Tap("PizzaFourth/btnNext");
    engine::Node& pizza = w.Find("BakerPizza/pizza");
    EXPECT_EQ(pizza.Parent(), &w.Find("BakerPizza/point"));
    EXPECT_EQ(w.Find("BakerPizza/pizzaSlot").Children().size(), 2u);
    std::function<void(engine::Node&)> check = [&](engine::Node& n) {
        for (auto& c : n.Components())
            if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) {
                EXPECT_FALSE(g->raycastTarget) << n.PathString();
            }
        for (auto& child : n.Children()) check(*child);
    };
    check(pizza);
    EXPECT_TRUE(w.Find("BakerPizza").IsActiveSelf());
    EXPECT_FALSE(w.Find("PizzaFourth").IsActiveSelf());
    auto steps = w.analytics->Steps();
    EXPECT_EQ(steps.back(), "choose.ingredients.confirm");
    // A second press cannot hand it over again.
    w.Tap("PizzaFourth/btnNext");
    EXPECT_EQ(w.analytics->Count("choose.ingredients.confirm"), 1);
}

TEST(Toppings, NextWithNoToppingIsAllowed) {
    ToppingsWorld w;
    w.Tap("PizzaFourth/btnNext");
    EXPECT_TRUE(w.Find("BakerPizza").IsActiveSelf());
    EXPECT_EQ(w.analytics->Steps(), std::vector<std::string>{"choose.ingredients.confirm"});
}

}  // namespace
}  // namespace pizzatest
