/*
 * Drives colliders through PhysicsWorld one step at a time and compares the events they hear with
 * exact, ordered lists. A typical test places boxes, attaches recorders, moves or changes a node,
 * steps, and then takes the events, which also empties the recorder for the next check. Removal is
 * a table of ways to end an overlap, run by RemovalCase, which expects the exit without a further
 * step. Tests whose handlers capture locals declare a scene guard after those locals, so that the
 * scene is gone before they are.
 */
#include <functional>
#include <map>
#include <random>

#include "PhysicsTestScene.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// The bowl covers x 900 to 1100. The egg starts at 175 to 225, moves inside to 1025 to 1075, and
// ends outside at 1475 to 1525.
TEST_F(PhysicsScene, EnterArrivesInTheStepTheOverlapBeginsThenStayEachStepThenOneExit) {
    // Two static colliders without bodies: the pairing Box2D itself would never report.
    auto* bowl = Box("Bowl", {1000, 500}, {200, 200}, true);
    auto* egg = Box("Egg", {200, 500}, {50, 50}, false);
    bowl->GetNode().SetTag("Target");
    Recorder& bowlSide = NewRecorder();
    Recorder& eggSide = NewRecorder();
    bowlSide.Listen(*bowl);
    std::string tagSeen;
    // Locals are destroyed in reverse order, so the guard drops the scene while tagSeen, captured
    // by the handler below, still exists.
    auto guard = TearDownSceneFirst();
    egg->OnTriggerEnter([&](const Contact2D& c) { tagSeen = c.otherTag; });
    eggSide.Listen(*egg);

    Step(3);
    EXPECT_TRUE(eggSide.Take().empty());

    egg->GetNode().SetWorldPosition({1050, 520});
    Step();
    EXPECT_EQ(eggSide.Take(), Events{"enter:Bowl"});
    EXPECT_EQ(bowlSide.Take(), Events{"enter:Egg"});
    EXPECT_EQ(tagSeen, "Target");
    EXPECT_TRUE(egg->IsTouching(*bowl));

    Step(3);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments. The
    // bowl's recorder is not emptied here, so its three stays show up together with its exit
    // further down.
    EXPECT_EQ(eggSide.Take(), (Events{"stay:Bowl", "stay:Bowl", "stay:Bowl"}));

    egg->GetNode().SetWorldPosition({1500, 520});
    Step();
    EXPECT_EQ(eggSide.Take(), Events{"exit:Bowl"});
    EXPECT_EQ(bowlSide.Take(), (Events{"stay:Egg", "stay:Egg", "stay:Egg", "exit:Egg"}));
    Step(2);
    EXPECT_TRUE(eggSide.Take().empty());
}

// All three boxes overlap: Pan spans x 400 to 600, Holder 455 to 505, Solid 495 to 545. Pan and
// Solid are both non-triggers, so neither may name the other, not even as a "hit", which the
// recorders would also catch.
TEST_F(PhysicsScene, OnlyAPairWithATriggerReportsOverlaps) {
    auto* pan = Box("Pan", {500, 500}, {200, 200}, false);
    auto* solid = Box("Solid", {520, 500}, {50, 50}, false);
    auto* holder = Box("Holder", {480, 500}, {50, 50}, true);
    Recorder& panSide = NewRecorder();
    Recorder& solidSide = NewRecorder();
    Recorder& holderSide = NewRecorder();
    panSide.Listen(*pan);
    solidSide.Listen(*solid);
    holderSide.Listen(*holder);
    Step();
    EXPECT_EQ(holderSide.Take(), (Events{"enter:Pan", "enter:Solid"}));
    EXPECT_EQ(panSide.Take(), Events{"enter:Holder"});
    EXPECT_EQ(solidSide.Take(), Events{"enter:Holder"});
}

TEST_F(PhysicsScene, ShapesThatOnlyComeCloseDoNotOverlap) {
    // Box2D pads polygons by a skin; the trigger test must not.
    Box("Bowl", {500, 500}, {100, 100}, true);
    // The bowl ends at x 550 and the egg starts at 551.5, a gap of 1.5. Moving the egg to 599 puts
    // its edge at 549, an overlap of 1.
    auto* egg = Box("Egg", {601.5f, 500}, {100, 100}, false);
    Recorder& r = NewRecorder();
    r.Listen(*egg);
    Step();
    EXPECT_TRUE(r.Take().empty());
    egg->GetNode().SetWorldPosition({599, 500});
    Step();
    EXPECT_EQ(r.Take(), Events{"enter:Bowl"});
}

// First ends at x 450 and Second starts at 650, so the 40 wide bag never touches both. The list is
// compared in order, so an enter sent ahead of the exit fails.
TEST_F(PhysicsScene, ExitOfTheTargetLeftComesBeforeEnterOfTheNextInOneStep) {
    Box("First", {400, 500}, {100, 100}, true);
    Box("Second", {700, 500}, {100, 100}, true);
    auto* bag = Box("Bag", {400, 500}, {40, 40}, true);
    Recorder& r = NewRecorder();
    r.Listen(*bag);
    Step();
    EXPECT_EQ(r.Take(), Events{"enter:First"});
    bag->GetNode().SetWorldPosition({700, 500});  // a fast drag: one step from one to the other
    Step();
    EXPECT_EQ(r.Take(), (Events{"exit:First", "enter:Second"}));
}

// How a collider can leave the simulation, and who hears the exit.
struct Removal {
    const char* name;
    std::function<void(BoxCollider2D& item, BoxCollider2D& bowl, Node& bowlParent)> apply;
    // The exact events expected straight after apply. A side that is itself destroyed or removed
    // hears nothing, so its list is empty.
    Events itemHears;
    Events bowlHears;
    // False when apply destroys a node or collider. The test's pointer to it is then stale, and
    // undo is null and must not be called.
    bool reversible;
    std::function<void(BoxCollider2D& item, BoxCollider2D& bowl, Node& bowlParent)> undo;
};

// PhysicsScene already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RemovalCase : public PhysicsScene, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalCase, EndsTheOverlapAtOnceAndBalancesEveryEnter) {
    const Removal& rc = GetParam();
    Node* parent = Add("Table", {1000, 500}, {400, 400});
    auto* bowl = Box("Bowl", {1000, 500}, {200, 200}, true, parent);
    auto* item = Box("Item", {1000, 500}, {50, 50}, false);
    Recorder& itemSide = NewRecorder();
    Recorder& bowlSide = NewRecorder();
    itemSide.Listen(*item);
    bowlSide.Listen(*bowl);
    // Two steps produce the enter and a stay. Both are thrown away, so that the lists below hold
    // only what apply causes.
    Step(2);
    itemSide.Take();
    bowlSide.Take();

    rc.apply(*item, *bowl, *parent);
    EXPECT_EQ(itemSide.Take(), rc.itemHears) << rc.name;  // before any further step
    EXPECT_EQ(bowlSide.Take(), rc.bowlHears) << rc.name;
    // Neither a second exit nor a new enter may follow, although in the cases that only switch
    // something off the two boxes still lie on top of each other.
    Step(3);
    EXPECT_TRUE(itemSide.Take().empty()) << rc.name;
    EXPECT_TRUE(bowlSide.Take().empty()) << rc.name;

    if (rc.reversible) {
        rc.undo(*item, *bowl, *parent);
        // The overlap counts as new after undo: an enter, not a stay, even though nothing has
        // moved.
        Step();
        EXPECT_EQ(itemSide.Take(), Events{"enter:Bowl"}) << rc.name;
        EXPECT_EQ(bowlSide.Take(), Events{"enter:Item"}) << rc.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, RemovalCase,
    ::testing::Values(
        Removal{"item disabled", [](auto& item, auto&, auto&) { item.SetEnabled(false); }, {"exit:Bowl"},
                {"exit:Item"}, true, [](auto& item, auto&, auto&) { item.SetEnabled(true); }},
        Removal{"bowl disabled", [](auto&, auto& bowl, auto&) { bowl.SetEnabled(false); }, {"exit:Bowl"},
                {"exit:Item"}, true, [](auto&, auto& bowl, auto&) { bowl.SetEnabled(true); }},
        Removal{"item node deactivated", [](auto& item, auto&, auto&) { item.GetNode().SetActive(false); },
                {"exit:Bowl"}, {"exit:Item"}, true,
                [](auto& item, auto&, auto&) { item.GetNode().SetActive(true); }},
        Removal{"bowl's parent deactivated", [](auto&, auto&, auto& parent) { parent.SetActive(false); },
                {"exit:Bowl"}, {"exit:Item"}, true, [](auto&, auto&, auto& parent) { parent.SetActive(true); }},
        Removal{"item node destroyed",
                [](auto& item, auto&, auto&) {
                    // The queue is flushed inside apply because the test reads the events right
                    // after it, with no step or other flush between.
                    item.GetNode().Destroy();
                    DestroyQueue::Flush(0);
                },
                {}, {"exit:Item"}, false, nullptr},
        Removal{"bowl's parent destroyed",
                [](auto&, auto&, auto& parent) {
                    // Bowl is a child of the destroyed node and goes with it, so the item is the
                    // one left to hear an exit.
                    parent.Destroy();
                    DestroyQueue::Flush(0);
                },
                {"exit:Bowl"}, {}, false, nullptr},
        Removal{"item collider removed",
                [](auto& item, auto&, auto&) { item.GetNode().RemoveComponent(&item); }, {}, {"exit:Item"}, false,
                nullptr}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores: "bowl's parent destroyed"
        // becomes "bowl_s_parent_destroyed".
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ' || ch == '\'') ch = '_';
        return s;
    });

TEST_F(PhysicsScene, DroppedNodeTellsTheOtherSide) {
    auto* bowl = Box("Bowl", {500, 500}, {200, 200}, true);
    Recorder& bowlSide = NewRecorder();
    bowlSide.Listen(*bowl);
    {
        // Never added to the root, so leaving the block releases the node.
        NodePtr loose = Node::Create("Loose");
        loose->sizeDelta = {20, 20};
        loose->SetWorldPosition({500, 500});
        loose->AddComponent<CircleCollider2D>();
        Step();
        EXPECT_EQ(bowlSide.Take(), Events{"enter:Loose"});
    }  // freed without Destroy
    // No step has run since the block ended: the exit comes from freeing the node itself.
    EXPECT_EQ(bowlSide.Take(), Events{"exit:Loose"});
}

TEST_F(PhysicsScene, AHandlerThatSwitchesAColliderOffGetsNoEnterAfterTheExit) {
    // The spoon leaves the flour for the bowl in one step; the flour's exit handler switches
    // the spoon's collider off, as the game does when a pour completes.
    Box("Flour", {300, 500}, {100, 100}, true);
    Box("Bowl", {700, 500}, {100, 100}, true);
    auto* spoon = Box("Spoon", {300, 500}, {30, 30}, true);
    Recorder& r = NewRecorder();
    r.Listen(*spoon);
    Step();
    // Added beside the recorder's own exit handler, not in place of it, which is why "exit:Flour"
    // is still recorded.
    spoon->OnTriggerExit([&](const Contact2D&) { spoon->SetEnabled(false); });
    r.Take();
    spoon->GetNode().SetWorldPosition({700, 500});
    Step();
    // By position the spoon now overlaps the bowl, so an enter was due in this same step. It has
    // to be dropped because the collider went off during the exit.
    EXPECT_EQ(r.Take(), Events{"exit:Flour"});
    Step();
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(PhysicsScene, RandomFastMovesKeepEnterAndExitInPairs) {
    // Several targets, one item jumping around (sometimes far, sometimes a little), with the
    // targets switched on and off now and then. Per target the events must alternate
    // enter/exit, starting with enter, and stays only while inside.
    std::vector<BoxCollider2D*> targets;
    // The targets are centred at x 200, 500, 800, 1100 and 1400, each 200 wide. The gaps of 100
    // exceed the item's 80, so it can leave one target without touching the next.
    for (int i = 0; i < 5; ++i)
        targets.push_back(Box("T" + std::to_string(i), {200.0f + 300.0f * float(i), 500}, {200, 200}, true));
    auto* item = Box("Item", {0, 0}, {80, 80}, false);
    item->GetNode().AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    // A name not seen before reads as false, which is the right starting state: outside.
    std::map<std::string, bool> inside;
    int enters = 0, stays = 0;
    auto guard = TearDownSceneFirst();
    item->OnTriggerEnter([&](const Contact2D& c) {
        EXPECT_FALSE(inside[c.otherName]) << "second enter from " << c.otherName;
        inside[c.otherName] = true;
        ++enters;
    });
    item->OnTriggerStay([&](const Contact2D& c) {
        EXPECT_TRUE(inside[c.otherName]) << "stay outside " << c.otherName;
        ++stays;
    });
    item->OnTriggerExit([&](const Contact2D& c) {
        EXPECT_TRUE(inside[c.otherName]) << "exit without enter from " << c.otherName;
        inside[c.otherName] = false;
    });
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 1600), y(300, 700), nudge(-60, 60);
    for (int step = 0; step < 400; ++step) {
        Node& n = item->GetNode();
        // About one step in three jumps anywhere in the area; the others shift by up to 60 on each
        // axis, which often keeps the item inside a target and so yields stays.
        if (rng() % 3 == 0) n.SetWorldPosition({x(rng), y(rng)});
        else n.SetWorldPosition(n.WorldPosition() + Vec2{nudge(rng), nudge(rng)});
        // Some 23 switches can be expected over 400 steps. A target switched off under the item
        // must send an exit, and one switched on under it an enter.
        if (rng() % 17 == 0) {
            auto* t = targets[rng() % targets.size()];
            t->SetEnabled(!t->IsEnabled());
        }
        Step();
        // The state built from events must match the direct query after each step, for
        // switched-off targets as well, so a missing event is caught in the step where it was due.
        for (auto* t : targets)
            EXPECT_EQ(inside[t->GetNode().Name()], item->IsTouching(*t)) << "step " << step;
    }
    // Without these floors the test would also pass if no events arrived at all.
    EXPECT_GT(enters, 20);
    EXPECT_GT(stays, 20);
}

TEST_F(PhysicsScene, FallingBodyEntersInTheStepItsShapeFirstOverlaps) {
    // SetUp turned gravity off; TearDown puts this value back.
    PhysicsWorld::Instance().SetGravity({0, -981});
    Box("Bowl", {500, 100}, {400, 100}, true);
    auto* ball = Add("Ball", {500, 400}, {40, 40})->AddComponent<CircleCollider2D>();
    ball->GetNode().AddComponent<Rigidbody2D>();
    // The handler reads step by reference. The counter goes up only after the loop body, so an
    // enter during Step() stores the index of the current step.
    int enteredAt = -1, step = 0;
    auto guard = TearDownSceneFirst();
    ball->OnTriggerEnter([&](const Contact2D&) { enteredAt = step; });
    for (; step < 200 && enteredAt < 0; ++step) {
        Step();
        // The ball's radius is 20 and the bowl's top is at 100 + 50 = 150. The bottom falls from
        // 380 to 150, about 0.68 s or some 35 steps, well within the limit of 200.
        float bottom = ball->GetNode().WorldPosition().y - 20;
        if (bottom <= 150) {
            EXPECT_EQ(enteredAt, step) << "the overlap began in this step, and so must the enter";
            return;
        }
        EXPECT_LT(enteredAt, 0) << "entered before touching";
    }
    FAIL() << "the ball never reached the bowl";
}

TEST_F(PhysicsScene, ColliderFollowsItsParentRotationAndScale) {
    Node* parent = Add("Parent", {1000, 500}, {10, 10});
    auto* bar = Box("Bar", {1000, 500}, {400, 20}, true, parent);  // long along x
    // The probe covers y 675 to 685. The flat bar covers 490 to 510; turned or stretched, it
    // covers 300 to 700.
    auto* probe = Box("Probe", {1000, 680}, {10, 10}, false);
    Recorder& r = NewRecorder();
    r.Listen(*probe);
    Step();
    EXPECT_TRUE(r.Take().empty());
    parent->localEulerAngles.z = 90;  // the bar now stands upright and reaches the probe
    Step();
    EXPECT_EQ(r.Take(), Events{"enter:Bar"});
    // Rotation and scale change before the same step, so the moment without overlap is never
    // simulated and the probe hears a stay, not an exit and an enter.
    parent->localEulerAngles.z = 0;
    parent->localScale = {1, 20, 1};  // 20 units tall × 20 = 400: reaches y 700
    Step();
    EXPECT_EQ(r.Take(), Events{"stay:Bar"});
    parent->localScale = {1, 1, 1};
    Step();
    EXPECT_EQ(r.Take(), Events{"exit:Bar"});
    (void)bar;
}

TEST_F(PhysicsScene, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the notch at the upper right is outside the shape.
    Node* n = Add("L", {500, 500}, {200, 200});
    auto* poly = n->AddComponent<PolygonCollider2D>();
    poly->isTrigger = true;
    // Points are relative to the node's centre: the notch, x and y from 0 to 100, lies at 500 to
    // 600 in the world.
    poly->points = {{-100, -100}, {100, -100}, {100, 0}, {0, 0}, {0, 100}, {-100, 100}};
    // Asked before any step has run, so the query must already know the new points.
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({550, 550}), nullptr);
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({450, 550}), poly);
    EXPECT_EQ(PhysicsWorld::Instance().OverlapPoint({550, 450}), poly);
    // Covers 550 to 570 on both axes, inside the shape's bounding square but wholly in the notch.
    auto* probe = Box("Probe", {560, 560}, {20, 20}, false);
    Recorder& r = NewRecorder();
    r.Listen(*probe);
    Step();
    EXPECT_TRUE(r.Take().empty());
    probe->GetNode().SetWorldPosition({560, 440});
    Step();
    EXPECT_EQ(r.Take(), Events{"enter:L"});
}

TEST_F(PhysicsScene, ZeroSizedColliderIsHarmless) {
    auto* flat = Box("Flat", {500, 500}, {0, 100}, true);
    auto* probe = Box("Probe", {500, 500}, {20, 20}, false);
    Recorder& r = NewRecorder();
    r.Listen(*flat);
    Step(2);
    EXPECT_TRUE(r.Take().empty());
    // Only the node's size changes; the collider has to pick it up in the next step by itself.
    flat->GetNode().sizeDelta = {100, 100};  // grows into a real shape
    Step();
    EXPECT_EQ(r.Take(), Events{"enter:Probe"});
    (void)probe;
}

}  // namespace
}  // namespace physics_test
