// The slicing game: which of its four cut sets a cut angle opens, the knife's angle rule, that
// only a quick swipe cuts, and that the game's end pause takes no more cuts.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CocktailWorld.h"
#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "MiniGames/Coctail/FruitNinja/IngredientFruitNinja.h"
#include "MiniGames/Coctail/FruitNinja/IngredientSpawner.h"
#include "MiniGames/Coctail/FruitNinja/Knife.h"
#include "engine/physics/Rigidbody2D.h"

namespace cocktailtest {
namespace {

using MiniGames::Coctail::ECutSet;
using MiniGames::Coctail::IngredientFruitFront;
using MiniGames::Coctail::IngredientFruitNinja;
using MiniGames::Coctail::Knife;
using Tools::Sounds::GameSounds;

struct AngleCase {
    float angle;
    ECutSet set;
};

TEST(Slicing, EachCutAngleOpensTheCutSetOfItsRange) {
    const std::vector<AngleCase> cases = {
        {0, ECutSet::Angle1200},     {22.4f, ECutSet::Angle1200}, {22.5f, ECutSet::Angle1430},
        {67.4f, ECutSet::Angle1430}, {67.5f, ECutSet::Angle1500}, {112.4f, ECutSet::Angle1500},
        {112.5f, ECutSet::Angle1630}, {157.4f, ECutSet::Angle1630}, {157.5f, ECutSet::Angle1200},
        {180, ECutSet::Angle1200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IngredientFruitNinja::CutSetFor(c.angle), c.set) << c.angle;
}

struct KnifeCase {
    engine::Vec2 fruitUp, move;
    float angle;
};

// A swipe of (1, 1) across an upright fruit is 45 degrees from its up axis. The leftward (-1, 1)
// is also 45 degrees away, but is mirrored to 180 - 45 = 135. Straight down is not leftward and
// stays 180. A zero move or a zero up axis has no direction and gives 90.
TEST(Slicing, TheCutAngleIsMeasuredFromTheFruitsUpAxisAndMirroredForLeftwardSwipes) {
    const std::vector<KnifeCase> cases = {
        {{0, 1}, {1, 0}, 90},   {{0, 1}, {-1, 0}, 90},  {{0, 1}, {0, 1}, 0},   {{0, 1}, {0, -1}, 180},
        {{0, 1}, {1, 1}, 45},   {{0, 1}, {-1, 1}, 135}, {{1, 0}, {1, 0}, 0},   {{0, 1}, {0, 0}, 90},
        {{0, 0}, {1, 0}, 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Knife::CutAngle(c.fruitUp, c.move), c.angle, 0.01f) << c.move.x << "," << c.move.y;
}

class SlicingWorld : public CocktailWorld {
public:
    // A pear as the first fruit goes to the slicing game without any preparing.
    SlicingWorld() {
        Choose(IngredientFruit::Pear, IngredientFruit::Strawberry);
        // Throws because a fatal gtest assertion cannot be used in a constructor; the test then
        // fails here instead of running on without its window.
        if (!WaitForStep("SecondFruitNinja")) throw std::runtime_error("no slicing window");
        Wait(0.1f);
        // Stops the random throwing, so that the fruits in a test are the ones it asks for.
        // SpawnOne still works while the spawner is stopped.
        Slicing().Spawner()->StopSpawning();
    }
    // A thrown fruit held still in the middle of the sky.
    engine::Node& HeldFruit() {
        engine::Node* fruit = Slicing().Spawner()->SpawnOne();
        if (!fruit) throw std::runtime_error("nothing to throw");
        // Remembered before Hold, which finds the fruit through this field.
        held = fruit->SharedFromThis();
        Hold();
        Frame();
        return *fruit;
    }
    void Hold() {
        auto fruit = held.lock();
        // A swipe goes on after its cut, so the fruit may be gone by the next call; Hold then does
        // nothing.
        if (!fruit || fruit->IsDestroyed()) return;
        fruit->SetWorldPosition(canvas.ScreenToWorld({960, 540}));
        // Placing the fruit is not enough: with the speed of its throw left in the body it would
        // drift away from the swipe's path.
        if (auto* body = fruit->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
    }
    // A horizontal swipe through the middle of the screen, `step` pixels a frame.
    void SwipeAcross(float step) {
        // The finger goes from x = 660 to 1260 and passes the held fruit at 960. A step of 6 takes
        // 100 moves and a step of 120 takes 5. The step must be above zero, or the loop does not
        // end.
        Down(engine::Vec2{960 - 300, 540});
        for (float x = 0; x < 600; x += step) {
            Hold();
            MoveBy({step, 0});
        }
        Up();
    }
    // Counts over the whole life of the world, so a second swipe's sound adds to the first one's.
    int Katanas() const {
        int n = 0;
        for (auto& c : sound->calls)
            if (c.clip == GameSounds::Katana) ++n;
        return n;
    }
    // A weak reference, so holding a fruit in place does not keep it alive after it is cut.
    engine::NodeWeak held;
};

TEST(Slicing, ASlowSwipeThroughAFruitLeavesItAndAQuickOneCutsIt) {
    SlicingWorld w;
    engine::NodeWeak fruit = w.HeldFruit().SharedFromThis();
    w.SwipeAcross(6);  // 360 px/s
    EXPECT_EQ(w.Slicing().Count(), 0);
    EXPECT_EQ(w.Katanas(), 0);
    ASSERT_FALSE(fruit.expired());
    EXPECT_FALSE(fruit.lock()->IsDestroyed());

    // The same fruit is swiped again, so speed is the only difference between the two halves of
    // the test.
    w.SwipeAcross(120);  // 7,200 px/s
    EXPECT_EQ(w.Slicing().Count(), 1);
    EXPECT_EQ(w.Katanas(), 1);
    // A cut node may be marked as destroyed or already freed, and either counts as gone.
    EXPECT_TRUE(fruit.expired() || fruit.lock()->IsDestroyed());
}

TEST(Slicing, WhileTheHintIsOpenNothingIsThrownAndNoSwipeCuts) {
    SlicingWorld w;
    auto& spawner = *w.Slicing().Spawner();
    spawner.StartSpawning();
    w.Tap("SecondFruitNinja/btnTutorial");
    ASSERT_TRUE(w.Find("SecondFruitNinja/windowTutorial").IsActiveSelf());
    EXPECT_FALSE(spawner.IsSpawning());
    // SpawnOne throws a fruit even with the hint open, so there is a target and the missing cut is
    // due to the hint.
    w.HeldFruit();
    w.SwipeAcross(120);
    EXPECT_EQ(w.Slicing().Count(), 0);

    w.Tap("SecondFruitNinja/btnTutorialClose");
    EXPECT_TRUE(spawner.IsSpawning());
    w.HeldFruit();
    w.SwipeAcross(120);
    EXPECT_EQ(w.Slicing().Count(), 1);
}

TEST(Slicing, CutsDuringTheEndPauseDoNothing) {
    SlicingWorld w;
    engine::Node& spare = w.HeldFruit();
    auto& view = w.Slicing();
    while (!view.IsEndGame()) view.UpdateScore();
    // Read after the loop above, since the score is what brings the game to its end.
    int count = view.Count();
    // Calls the cut directly, so neither the swipe's speed nor its path can be the reason that
    // nothing happens. No frame runs after HeldFruit returns, so the reference to the fruit is
    // still good.
    view.CutIngredient(*spare.GetComponent<IngredientFruitFront>(), {400, 0}, 90);
    EXPECT_EQ(view.Count(), count);
    EXPECT_EQ(w.Katanas(), 0);
    EXPECT_FALSE(spare.IsDestroyed());
    EXPECT_EQ(view.CurrentKnife(), nullptr);
}

TEST(Slicing, AnEmptyListEndsTheThrowingUntilItIsStartedAgain) {
    SlicingWorld w;
    auto& spawner = *w.Slicing().Spawner();
    auto thrown = [&] {
        int n = 0;
        for (auto& child : spawner.GetNode().Children())
            if (child->GetComponent<IngredientFruitFront>() && !child->IsDestroyed()) ++n;
        return n;
    };
    // Copied before the spawner is cleared, so the same fruits can be put back later.
    std::vector<IngredientFruitNinja*> fruits = spawner.ingredients;
    spawner.ClearSpawner();
    spawner.StartSpawning();
    // Long enough for the next throw to come due and find the list empty, which ends the throwing.
    w.Wait(spawner.maxDelay + 0.1f);
    spawner.ingredients = fruits;
    // The list is full again, yet nothing is thrown for three of the longest delays: refilling it
    // does not restart the spawner, only StartSpawning does.
    w.Wait(spawner.maxDelay * 3);
    EXPECT_EQ(thrown(), 0);
    spawner.StartSpawning();
    w.Wait(spawner.maxDelay + 0.1f);
    EXPECT_GT(thrown(), 0);
}

}  // namespace
}  // namespace cocktailtest
