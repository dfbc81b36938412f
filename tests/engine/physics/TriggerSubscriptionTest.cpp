// Trigger contacts as subscriptions: each phase to its handler until disposed, and a node
// without a collider refused at once.
#include <stdexcept>

#include "PhysicsTestScene.h"
#include "engine/physics/TriggerEvents.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

TEST_F(PhysicsScene, EachPhaseReachesItsSubscriptionUntilItIsDisposed) {
    Box("Bowl", {1000, 500}, {200, 200}, true);
    auto* egg = Box("Egg", {200, 500}, {50, 50}, true);
    Events heard;
    // Declared after heard but before the subscriptions, so at the end the subscriptions go first,
    // then the scene, then the list the handlers write to.
    auto guard = TearDownSceneFirst();
    Node& eggNode = egg->GetNode();
    Subscription enter = OnTrigger(eggNode, TriggerPhase::Enter, [&](const Contact2D& c) { heard.push_back("enter:" + c.otherName); });
    Subscription stay = OnTrigger(eggNode, TriggerPhase::Stay, [&](const Contact2D& c) { heard.push_back("stay:" + c.otherName); });
    Subscription exit = OnTrigger(eggNode, TriggerPhase::Exit, [&](const Contact2D& c) { heard.push_back("exit:" + c.otherName); });

    eggNode.SetWorldPosition({1000, 500});
    // The first step gives the enter, the second the stay; moving away gives the exit one step
    // later.
    Step(2);
    eggNode.SetWorldPosition({200, 500});
    Step();
    EXPECT_EQ(heard, (Events{"enter:Bowl", "stay:Bowl", "exit:Bowl"}));

    heard.clear();
    enter.Dispose();
    stay.Dispose();
    exit.Dispose();
    // The same trip as before, so the silence can only come from the disposals.
    eggNode.SetWorldPosition({1000, 500});
    Step(2);
    eggNode.SetWorldPosition({200, 500});
    Step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsScene, ANodeWithoutAColliderIsRefused) {
    Node* plain = Add("Plain", {100, 100}, {50, 50});
    // The refusal comes from the call itself, with no step needed. The cast discards the returned
    // subscription on purpose.
    EXPECT_THROW((void)OnTrigger(*plain, TriggerPhase::Enter, [](const Contact2D&) {}), std::runtime_error);
}

TEST_F(PhysicsScene, DisposingAfterTheNodeIsGoneIsHarmless) {
    auto* egg = Box("Egg", {200, 500}, {50, 50}, true);
    Subscription sub = OnTrigger(egg->GetNode(), TriggerPhase::Exit, [](const Contact2D&) {});
    egg->GetNode().Destroy();
    // The flush comes before Dispose, so the subscription outlives the node it was made on.
    // Finishing without a crash is the whole check.
    DestroyQueue::Flush(1000);
    sub.Dispose();
    SUCCEED();
}

}  // namespace
}  // namespace physics_test
