/*
 * Checks single tweens: when they read their start value, how they ease, loop, pause and complete,
 * and how they stop when killed or when their target goes away. Each test creates a tween through
 * a Tweens function, sets it up by chained calls and then advances the shared manager with Run.
 * Tweens play without their handle being kept; a test holds one only to query or control the
 * tween. The fixture clears the manager around each test, since endless tweens would otherwise run
 * on into the next.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

TEST_F(TweenTest, MoveAnchoredLandsExactlyOnTargetAndCompletesOnce) {
    auto node = Node::Create("dish");
    node->anchoredPosition = {10, 20};
    int completions = 0;
    auto t = Tweens::MoveAnchored(node, {-1100.3f, 120.7f}, 1.0f).SetEase(Ease::InOutCubic).OnComplete([&] {
        ++completions;
    });
    // InOutCubic gives exactly 0.5 at half time, so x is the middle between start and target.
    Run(0.5f);
    EXPECT_NEAR(node->anchoredPosition.x, (10 - 1100.3f) / 2, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    // This passes the end by about 0.2 s. The target must be written as given, since 10 + (-1100.3
    // - 10) in floats need not return exactly -1100.3.
    Run(0.7f, 7);
    EXPECT_EQ(node->anchoredPosition, Vec2(-1100.3f, 120.7f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Run(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStartsNotWhenItIsCreated) {
    auto node = Node::Create();
    auto t = Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear);
    node->anchoredPosition.x = 50;  // e.g. re-parented right after the call
    // Half of the way from 50 to 100 is 75; a start value of 0 taken at creation would give 50.
    Run(0.5f);
    EXPECT_NEAR(node->anchoredPosition.x, 75, 1e-4f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto node = Node::Create();
    Tweens::MoveAnchoredY(node, 100, 1.0f);
    Run(0.5f);
    // OutQuad at half time is 1 - 0.5 squared = 0.75. A linear default would give 50.
    EXPECT_NEAR(node->anchoredPosition.y, 75, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValue) {
    auto node = Node::Create();
    bool started = false;
    Tweens::Scale(node, 2.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    // 0.1 s of the delay is left after this. The next step uses that up and carries the remaining
    // 0.5 s into the tween, so no time is lost at the boundary.
    Run(0.4f);
    EXPECT_FALSE(started);
    node->localScale = {0, 0, 0};  // changed during the delay: the tween starts from here
    Run(0.6f);                     // 0.5 s into the tween
    EXPECT_TRUE(started);
    EXPECT_NEAR(node->localScale.x, 1.0f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(node->localScale, Vec3(2, 2, 2));
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    // A loop lasts 1 s. At 1.25 s Restart is at 25 again, while Yoyo is on its way back at 75. An
    // even number of Yoyo loops ends at the start value and an odd number at the target. At 11.25
    // s the twelfth loop is playing, which runs backwards, hence 75.
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
        bool active;
    } cases[] = {
        {LoopType::Restart, 2, 1.25f, 25, true},  {LoopType::Restart, 2, 2.5f, 100, false},
        {LoopType::Yoyo, 2, 0.5f, 50, true},      {LoopType::Yoyo, 2, 1.25f, 75, true},
        {LoopType::Yoyo, 2, 3.0f, 0, false},      {LoopType::Yoyo, 3, 3.0f, 100, false},
        {LoopType::Restart, -1, 10.25f, 25, true}, {LoopType::Yoyo, -1, 11.25f, 75, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo at " : " restart at ") +
                     std::to_string(c.at));
        // Endless rows leave a tween behind whose callback refers to a counter of the finished
        // pass, so it has to go before the next row.
        Reset();
        auto node = Node::Create();
        int completions = 0;
        auto t = Tweens::MoveAnchoredX(node, 100, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete([&] { ++completions; });
        // Eight steps a second are 0.125 s each, which is exact in binary, and each time in the
        // table is a multiple of it, so loop ends fall exactly on a step.
        Run(c.at, static_cast<int>(c.at * 8));
        EXPECT_NEAR(node->anchoredPosition.x, c.expected, 1e-3f);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(completions, c.active ? 0 : 1);
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndIsHarmlessOnFinishedOrEmptyHandles) {
    auto node = Node::Create();
    int completions = 0;
    auto t = Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    t.Kill();
    Run(1.0f);
    EXPECT_NEAR(node->anchoredPosition.x, 50, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    // Even when asked to complete, a tween that was already killed must not run its completion
    // late.
    t.Kill(true);
    EXPECT_EQ(completions, 0);

    // A default handle has no tween behind it, so the setters must still return something to chain
    // on and then do nothing.
    Tween empty;
    empty.SetEase(Ease::OutBack).SetLoops(-1).OnComplete([] {});
    empty.Kill(true);
    empty.Pause();
    EXPECT_FALSE(empty.IsActive());
    TweenHandle none;
    none.Kill();
    EXPECT_FALSE(none.IsValid());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsCompletion) {
    auto node = Node::Create();
    int completions = 0;
    auto t = Tweens::MoveAnchoredX(node, 100, 1.0f).OnComplete([&] { ++completions; });
    // The jump happens inside the call, with no update needed: the target value is written and the
    // completion runs before it returns.
    t.Kill(true);  // not even started yet
    EXPECT_EQ(node->anchoredPosition.x, 100);
    EXPECT_EQ(completions, 1);

    // Endless: ends where the current loop ends.
    auto spin = Tweens::Rotate(node, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetLoops(-1).SetEase(Ease::Linear);
    // After two and a half turns z is halfway through the third. Complete() goes on to the end of
    // that loop, since an endless tween has no last one.
    Run(2.5f, 5);
    spin.Complete();
    EXPECT_EQ(node->localEulerAngles.z, 360);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsAllItsTweensAndOnlyThose) {
    auto a = Node::Create("a");
    auto b = Node::Create("b");
    auto* image = a->AddComponent<Graphic>();
    Tweens::MoveAnchoredX(a, 100, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f);
    // This tween is aimed at a component, yet it counts towards the node that owns it. That is why
    // Kill(a) returns 3: move, scale and fade.
    Tweens::Fade(*image, 0, 1.0f);
    auto other = Tweens::MoveAnchoredX(b, 100, 1.0f);
    Run(0.1f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 3);
    EXPECT_FALSE(Tweens::IsTweening(a));
    // Values are noted after the kill, since the tweens had already moved them during the 0.1 s
    // run.
    Vec2 pos = a->anchoredPosition;
    float alpha = image->color.a;
    Run(0.5f);
    EXPECT_EQ(a->anchoredPosition, pos);
    EXPECT_EQ(image->color.a, alpha);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(Node::Create().get()), 0);
    // The cast gives the null a Node pointer type; a null target is accepted and matches no tween.
    EXPECT_EQ(Tweens::Kill(static_cast<Node*>(nullptr)), 0);
}

TEST_F(TweenTest, AReplacementTweenAfterKillOwnsTheProperty) {
    auto node = Node::Create();
    int firstDone = 0;
    Tweens::MoveAnchoredX(node, 100, 1.0f).OnComplete([&] { ++firstDone; });
    Run(0.5f);
    Tweens::Kill(node);
    // The new tween starts from wherever the killed one left x, and it alone decides the final
    // value.
    Tweens::MoveAnchoredX(node, -100, 0.5f);
    Run(1.0f, 4);
    EXPECT_EQ(node->anchoredPosition.x, -100);
    EXPECT_EQ(firstDone, 0);
}

TEST_F(TweenTest, WithTwoTweensOnOnePropertyTheLaterOneWins) {
    auto node = Node::Create();
    Tweens::MoveAnchoredX(node, 100, 1.0f);
    Run(0.5f);
    Tweens::MoveAnchoredX(node, -100, 1.0f);
    // Halfway to its own end, the second tween sees the first one finish and write 100. The later
    // tween has to write after it in each update.
    Run(1.5f, 6);  // the first ends in between; its end value must not stick
    EXPECT_EQ(node->anchoredPosition.x, -100);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    auto node = Node::Create();
    auto* image = node->AddComponent<Graphic>();
    int completions = 0;
    auto move = Tweens::MoveAnchoredX(node, 100, 1.0f).OnComplete([&] { ++completions; });
    // Both kinds of target are covered: the node itself and a component on it.
    auto fade = Tweens::Fade(*image, 0, 1.0f).OnComplete([&] { ++completions; });
    Run(0.2f);
    float x = node->anchoredPosition.x;
    float a = image->color.a;
    node->Destroy();
    // Destroy() only queues the node and the flush carries it out. The test still holds the node,
    // so the values can be read and compared afterwards.
    DestroyQueue::Flush(0);
    Run(1.0f);
    EXPECT_EQ(node->anchoredPosition.x, x);
    EXPECT_EQ(image->color.a, a);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, FreedTargetsAndRemovedComponentsAreNotTouched) {
    // The handle is declared outside the block so that it outlives the node. The tween must not
    // own its target, or the node would stay alive here and the tween would go on.
    Tween move;
    {
        auto node = Node::Create();
        move = Tweens::MoveAnchoredX(node, 100, 1.0f);
        Run(0.1f);
    }  // the last owner let go: the node is gone
    Run(0.5f);
    EXPECT_FALSE(move.IsActive());

    auto holder = Node::Create();
    auto* image = holder->AddComponent<Graphic>();
    auto fade = Tweens::Fade(*image, 0, 1.0f);
    // The node lives on and only the component goes, so watching the node alone would not stop
    // this fade.
    holder->RemoveComponent(image);
    Run(0.5f);  // would be a use after free if the component were touched
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, RotationShortestWayAndFullEulerTargets) {
    // Fast turns by the smaller angle: 350 to 10 is +20, so the middle is 360, and 10 to 350 is
    // -20, with 0 in the middle. Full takes the plain difference: 350 to 10 is -340, which passes
    // 180. For 300 to 6.311, Fast adds 66.311 in all, half of which leads to 333.1555.
    struct Case {
        const char* name;
        Vec3 from, to;
        RotateMode mode;
        Vec3 mid;  // linear, at half time
    } cases[] = {
        {"fast across zero", {0, 0, 350}, {0, 0, 10}, RotateMode::Fast, {0, 0, 360}},
        {"fast the other way", {0, 0, 10}, {0, 0, 350}, RotateMode::Fast, {0, 0, 0}},
        {"fast all axes", {0, 0, 300}, {-36.707f, 4.579f, 6.311f}, RotateMode::Fast, {-18.3535f, 2.2895f, 333.1555f}},
        {"full turn", {0, 0, 0}, {0, 0, 360}, RotateMode::FastBeyond360, {0, 0, 180}},
        {"full keeps the long way", {0, 0, 350}, {0, 0, 10}, RotateMode::Full, {0, 0, 180}},
        {"full euler target", {0, 0, 0}, {-36.707f, 4.579f, 6.311f}, RotateMode::Full, {-18.3535f, 2.2895f, 3.1555f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto node = Node::Create();
        node->localEulerAngles = c.from;
        Tweens::Rotate(node, c.to, 0.3f, c.mode).SetEase(Ease::Linear);
        Run(0.15f);
        EXPECT_NEAR(node->localEulerAngles.x, c.mid.x, 1e-3f);
        EXPECT_NEAR(node->localEulerAngles.y, c.mid.y, 1e-3f);
        EXPECT_NEAR(node->localEulerAngles.z, c.mid.z, 1e-3f);
        // In the first row the turn runs on towards 370, yet the angle must finish as the 10 that
        // was asked for.
        Run(0.15f);
        EXPECT_EQ(node->localEulerAngles, c.to);  // exactly the values asked for
    }
}

TEST_F(TweenTest, OutBackOvershootsThenSettles) {
    auto node = Node::Create();
    // Starting from zero with a target of one makes the scale equal to the value of the curve
    // itself.
    node->localScale = {0, 0, 0};
    Tweens::Scale(node, Vec3{1, 1, 1}, 1.0f).SetEase(Ease::OutBack, 1.2f);
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        Tweens::Update(0.05f);
        peak = std::max(peak, node->localScale.x);
    }
    // With the usual back formula an overshoot of 1.2 peaks at about 1.053, near t = 0.64. The
    // bounds leave room because only 20 points are sampled.
    EXPECT_GT(peak, 1.03f);
    EXPECT_LT(peak, 1.07f);
    EXPECT_EQ(node->localScale, Vec3(1, 1, 1));
}

TEST_F(TweenTest, ColourAndAlphaTweens) {
    auto node = Node::Create();
    auto* image = node->AddComponent<Graphic>();
    auto* group = node->AddComponent<CanvasGroup>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    Tweens::Fade(*image, 0, 0.2f).SetEase(Ease::Linear);
    // This one keeps the default ease, so only its end value is checked below and not the halfway
    // one.
    Tweens::Fade(*group, 0.5f, 0.2f);
    Run(0.1f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(image->color.r, 0.2f);  // fading leaves the tint alone
    Run(0.1f);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(group->alpha, 0.5f);

    const engine::Color green{0.38039216f, 0.8862745f, 0.05490196f, 1};
    Tweens::Color(*image, green, 0.5f);
    Run(0.5f, 5);
    EXPECT_EQ(image->color, green);
}

TEST_F(TweenTest, WorldMoveUnderAnOffsetParent) {
    auto parent = Node::Create("parent");
    parent->anchoredPosition = {300, 200};
    auto child = Node::Create("child");
    parent->AddChild(child);
    // The target is a world position. With the parent at (300, 200) the child has to go to about
    // (-300, -190) relative to it, and reading its world position back allows for rounding.
    Tweens::Move(child, {0, 10}, 0.5f);
    Run(0.5f, 5);
    EXPECT_NEAR(child->WorldPosition().x, 0, 1e-3f);
    EXPECT_NEAR(child->WorldPosition().y, 10, 1e-3f);
}

TEST_F(TweenTest, FreeValueTweens) {
    float value = 3;
    // The getter supplies the start value of 3; halfway to 1 is 2.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f).SetEase(Ease::Linear);
    Run(5.0f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    Run(5.0f);
    EXPECT_EQ(value, 1.0f);

    float explicitFrom = 100;
    // With five arguments the start is given, so the 100 from the getter is not used: a quarter of
    // the way from 0 to 1 is 0.25.
    Tweens::To([&] { return explicitFrom; }, [&](float v) { explicitFrom = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(explicitFrom, 0.25f, 1e-5f);

    // Tied to a node: stops when the node goes.
    auto owner = Node::Create();
    float tied = 0;
    // The two lambdas know nothing of a node, so the tween can follow its lifetime only through
    // SetTarget.
    auto t = Tweens::To([&] { return tied; }, [&](float v) { tied = v; }, 1.0f, 1.0f).SetTarget(*owner);
    Run(0.1f);
    owner->Destroy();
    DestroyQueue::Flush(0);
    float before = tied;
    Run(0.5f);
    EXPECT_EQ(tied, before);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompletionCallbacksMayStartAndKillTweens) {
    // A hand hint that restarts itself from its own completion, until everything is stopped.
    auto hand = Node::Create("finger");
    int laps = 0;
    // The function captures itself by reference in order to restart, so it and the counter must
    // outlive the tweens that call it.
    std::function<void()> lap = [&] {
        ++laps;
        Tweens::Scale(hand, 0.8f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            Tweens::Scale(hand, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(lap);
        });
    };
    lap();
    Run(2.0625f, 33);  // exact steps of 1/16 s: four half-second tweens end on steps 8, 16, 24, 32
    // The call by hand makes the first lap; steps 16 and 32 begin the second and third. Step 33 is
    // inside the third lap's first scale, which is the single tween that KillAll() then counts.
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(Tweens::KillAll(), 1);
    Run(2.0f, 4);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A completion that kills every tween, itself included and others not yet updated.
    auto node = Node::Create();
    auto other = Tweens::MoveAnchoredX(node, 100, 5.0f);
    // The delay sits between two longer tweens, so its completion empties the list while an update
    // is still going through it.
    Tweens::Delay(0.1f).OnComplete([] { Tweens::KillAll(); });
    auto late = Tweens::MoveAnchoredY(node, 100, 5.0f);
    Run(0.2f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(late.IsActive());

    // An update callback that kills its own tween.
    Tween self;
    int updates = 0;
    // The callback runs only during an update, by which time self has been assigned. Its kill in
    // the first of five steps must prevent any further call.
    self = Tweens::MoveAnchoredX(node, 0, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    Run(0.5f, 5);
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, ATweenCreatedDuringAnUpdateStartsOnTheNextOne) {
    auto node = Node::Create();
    Tween second;
    Tweens::Delay(0.1f).OnComplete([&] { second = Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear); });
    // The delay ends after 0.1 s, but the new tween gets none of the remaining 0.4 s of this step.
    // Its time begins with the next update, which takes it halfway.
    Run(0.5f);
    EXPECT_EQ(node->anchoredPosition.x, 0);
    Run(0.5f);
    EXPECT_NEAR(node->anchoredPosition.x, 50, 1e-4f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    auto node = Node::Create();
    auto t = Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // This wait is longer than the whole tween. Paused time must not pile up, or Play() would jump
    // straight to the end.
    Run(5.0f);
    EXPECT_NEAR(node->anchoredPosition.x, 25, 1e-4f);
    t.Play();
    Run(0.25f);
    EXPECT_NEAR(node->anchoredPosition.x, 50, 1e-4f);
}

TEST_F(TweenTest, ZeroAndNegativeDurationsFinishOnTheFirstUpdate) {
    auto node = Node::Create();
    int done = 0;
    Tweens::MoveAnchoredX(node, 7, 0).OnComplete([&] { ++done; });
    // A loop without length would never use up the time of an update, so even an endless tween of
    // this kind has to finish at once and complete a single time.
    Tweens::MoveAnchoredY(node, 9, -1).SetLoops(-1).OnComplete([&] { ++done; });
    Run(0.016f);
    EXPECT_EQ(node->anchoredPosition, Vec2(7, 9));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

#include "engine/ui/Slider.h"

namespace {

// A tween on a slider has to go through the slider's change notification, since writing the field
// alone would move the value without telling the listeners.
TEST_F(TweenTest, SliderValueTweenNotifiesItsListeners) {
    auto node = engine::Node::Create("arrow");
    auto* slider = node->AddComponent<engine::Slider>();
    std::vector<float> heard;
    slider->AddValueChangedListener([&](float v) { heard.push_back(v); });
    engine::Tweens::SliderValue(*slider, 1, 10.0f).SetEase(engine::Ease::Linear);
    Run(5.0f, 2);
    EXPECT_NEAR(slider->value, 0.5f, 1e-4f);
    Run(5.0f, 2);
    EXPECT_EQ(slider->value, 1.0f);
    // Four steps of 2.5 s give about 0.25, 0.5, 0.75 and 1. Each one changes the value and is
    // heard once, the end value included.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.back(), 1.0f);
}

}  // namespace
