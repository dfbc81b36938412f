/*
 * Builds sequences of tweens, intervals and callbacks, advances them through the Tweens manager
 * and checks which part plays when. Nothing moves until the manager is updated, either by Run in
 * equal steps or by Tweens::Update directly. The manager is shared by all tests, so the fixture
 * empties it before and after each one. Callbacks capture locals of the test by reference, so no
 * tween may play on after the test body has ended.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// Steps of 1/16 s are exact in binary, so callback times below are not at the mercy of rounding.
constexpr float kStep = 1.0f / 16;

TEST_F(TweenTest, SequenceOrdersAppendJoinIntervalAndCallbacks) {
    auto a = Node::Create("a");
    auto b = Node::Create("b");
    std::vector<std::string> log;
    // The timeline: a moves in x from 0 to 1 s with b joined from 0 to 0.5 s, then a gap until 1.5
    // s, where the callback sits, then a moves in y until 2 s.
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(a, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a done"); }))
        .Join(Tweens::MoveAnchoredX(b, 100, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Tweens::MoveAnchoredY(a, 50, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    struct Expect {
        float until;
        float ax, bx, ay;
        size_t logSize;
    } steps[] = {
        {0.25f, 25, 50, 0, 0}, {0.5f, 50, 100, 0, 0}, {1.0f, 100, 100, 0, 1},
        {1.5f, 100, 100, 0, 2}, {1.75f, 100, 100, 25, 2}, {2.0f, 100, 100, 50, 3},
    };
    // The clock runs on from row to row, so each row continues where the last one stopped. The
    // until values are multiples of 1/16, so the loop ends exactly on them.
    float now = 0;
    for (const auto& e : steps) {
        SCOPED_TRACE(e.until);
        while (now < e.until) {
            Tweens::Update(kStep);
            now += kStep;
        }
        EXPECT_NEAR(a->anchoredPosition.x, e.ax, 1e-3f);
        EXPECT_NEAR(b->anchoredPosition.x, e.bx, 1e-3f);
        EXPECT_NEAR(a->anchoredPosition.y, e.ay, 1e-3f);
        EXPECT_EQ(log.size(), e.logSize);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "callback", "sequence done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceMembersDoNotAlsoPlayOnTheirOwn) {
    auto node = Node::Create();
    Sequence s;
    s.AppendInterval(1.0f).Append(Tweens::MoveAnchoredX(node, 100, 1.0f));
    // This ends inside the interval. If the manager also ran the member by itself, x would have
    // left 0 by now.
    Run(0.5f);
    EXPECT_EQ(node->anchoredPosition.x, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the sequence only
}

TEST_F(TweenTest, InsertAndPrependPlaceTweensOnTheTimeline) {
    auto node = Node::Create();
    bool early = false;
    // Before the last call x runs from 0 to 1 s, y from 0.5 to 1.5 s, and the callback sits at
    // 0.25 s. PrependInterval shifts all of them by 1 s, so y ends at 2.5 s.
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::MoveAnchoredY(node, 100, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { early = true; })
        .PrependInterval(1.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(1.0f, 16);
    EXPECT_EQ(node->anchoredPosition, Vec2(0, 0));
    EXPECT_FALSE(early);
    // At 2 s x has just finished, and y, which began at 1.5 s, is halfway.
    Run(1.0f, 16);
    EXPECT_TRUE(early);
    EXPECT_NEAR(node->anchoredPosition.x, 100, 1e-3f);
    EXPECT_NEAR(node->anchoredPosition.y, 50, 1e-3f);
}

TEST_F(TweenTest, EndlessRestartSequenceRewindsItsPartsEachLoop) {
    // The knob pulse: tint to green, back to white, for ever.
    auto knob = Node::Create("btnDeactivate");
    auto* image = knob->AddComponent<Graphic>();
    const engine::Color green{163 / 255.0f, 1, 163 / 255.0f, 1};
    int callbacks = 0;
    Sequence pulse;
    pulse.Append(Tweens::Color(*image, green, 0.5f))
        .Append(Tweens::Color(*image, engine::Color::White(), 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Run(0.5f, 8);
    EXPECT_EQ(image->color, green);
    Run(0.5f, 8);
    EXPECT_EQ(image->color, engine::Color::White());
    // The total is now 3.5 s: three full loops of 1 s, each with one callback, and the green half
    // of the fourth.
    Run(2.5f, 40);
    EXPECT_EQ(image->color, green);
    EXPECT_EQ(callbacks, 3);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    // Without the kill, this quarter second would already fade the tint back towards white.
    Run(0.25f, 4);
    EXPECT_EQ(image->color, green);
}

TEST_F(TweenTest, RestartSequenceMovesBackToTheFirstPartsStartValue) {
    auto node = Node::Create();
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear))
        .Append(Tweens::MoveAnchoredX(node, 200, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2);
    // A quarter into the second loop the first part runs from 0 again, giving 25. Had it taken its
    // start anew from the 200 reached before, x would be 175.
    Run(2.25f, 36);
    EXPECT_NEAR(node->anchoredPosition.x, 25, 1e-3f);
    // This runs to 4.25 s, past the end at 4 s, so the last loop must stay at its end value and
    // not rewind.
    Run(2.0f, 32);
    EXPECT_EQ(node->anchoredPosition.x, 200);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackwardsAndChildCallbacksFireOnEachForwardPass) {
    auto node = Node::Create();
    int childDone = 0;
    int marks = 0;
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++childDone; }))
        .AppendCallback([&] { ++marks; })
        .Append(Tweens::MoveAnchoredY(node, 100, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo);
    // Each pass lasts 2 s, and the passes go forwards, backwards and forwards, ending at 6 s.
    Run(2.0f, 32);
    EXPECT_EQ(node->anchoredPosition, Vec2(100, 100));
    Run(0.5f, 8);  // backwards through the second part
    EXPECT_NEAR(node->anchoredPosition.y, 50, 1e-3f);
    EXPECT_EQ(node->anchoredPosition.x, 100);
    Run(1.5f, 24);  // back at the start
    EXPECT_EQ(node->anchoredPosition, Vec2(0, 0));
    Run(2.0f, 32);
    EXPECT_EQ(node->anchoredPosition, Vec2(100, 100));
    // Only the first and third pass count: playing backwards over the child's end or the callback
    // fires nothing.
    EXPECT_EQ(childDone, 2);
    EXPECT_EQ(marks, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, OneLongFrameRunsTheWholeSequenceInOrder) {
    auto node = Node::Create();
    std::vector<int> order;
    Sequence s;
    s.AppendCallback([&] { order.push_back(1); })
        .Append(Tweens::MoveAnchoredX(node, 100, 0.5f).OnComplete([&] { order.push_back(2); }))
        .AppendCallback([&] { order.push_back(3); })
        .Append(Tweens::MoveAnchoredY(node, 100, 0.5f).OnComplete([&] { order.push_back(4); }))
        .OnComplete([&] { order.push_back(5); });
    // One step of 10 s covers the whole 1 s timeline. Each part must still be brought to its end
    // and each callback run in timeline order, with the sequence's own completion last.
    Tweens::Update(10.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(node->anchoredPosition, Vec2(100, 100));
}

TEST_F(TweenTest, SequenceCallbackMayKillTheSequence) {
    auto node = Node::Create();
    Sequence s;
    bool after = false;
    // This callback sits at time 0 and ends the sequence in the middle of its own update. The rest
    // of that 0.25 s step must not reach the move behind it.
    s.AppendCallback([&] { s.Kill(); })
        .Append(Tweens::MoveAnchoredX(node, 100, 0.5f))
        .AppendCallback([&] { after = true; });
    Run(1.0f, 4);
    EXPECT_EQ(node->anchoredPosition.x, 0);
    EXPECT_FALSE(after);
}

TEST_F(TweenTest, KillingATargetStopsItsPartOfASequenceOnly) {
    auto left = Node::Create("left");
    auto right = Node::Create("right");
    bool done = false;
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(left, -2000, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::MoveAnchoredX(right, 2000, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { done = true; });
    Run(0.5f, 8);
    // Killing by target reaches into the sequence and reports the one part it stopped. left stays
    // at its halfway point, while the sequence runs to its end and still completes.
    EXPECT_EQ(Tweens::Kill(left), 1);
    Run(0.5f, 8);
    EXPECT_NEAR(left->anchoredPosition.x, -1000, 1e-2f);
    EXPECT_EQ(right->anchoredPosition.x, 2000);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ASequencePartWhoseNodeIsDestroyedStopsWhileTheRestPlays) {
    auto gone = Node::Create("gone");
    auto stays = Node::Create("stays");
    Sequence s;
    s.Append(Tweens::MoveAnchoredX(gone, 100, 1.0f)).Join(Tweens::MoveAnchoredX(stays, 100, 1.0f));
    Run(0.25f, 4);
    // The value is noted before the node goes. The test keeps its handle, so the node can still be
    // read afterwards.
    float x = gone->anchoredPosition.x;
    gone->Destroy();
    DestroyQueue::Flush(0);
    Run(1.0f, 16);
    EXPECT_EQ(gone->anchoredPosition.x, x);
    EXPECT_EQ(stays->anchoredPosition.x, 100);
}

TEST_F(TweenTest, NestedSequencesAndDelaysInsideSequences) {
    auto node = Node::Create();
    // Inside, x runs from 0 to 0.5 s, the delay lasts until 1 s and y runs until 1.5 s. The outer
    // interval moves all of this by 0.5 s, for 2 s in total.
    Sequence inner;
    inner.Append(Tweens::MoveAnchoredX(node, 100, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveAnchoredY(node, 100, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f));
    Sequence outer;
    outer.AppendInterval(0.5f).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Run(1.0f, 16);
    EXPECT_EQ(node->anchoredPosition, Vec2(100, 0));
    // At 1.75 s y, which began at 1.5 s, is halfway; a delay that was left out of the timeline
    // would have let it finish.
    Run(0.75f, 12);
    EXPECT_NEAR(node->anchoredPosition.y, 50, 1e-3f);
    Run(0.25f, 4);
    EXPECT_EQ(node->anchoredPosition, Vec2(100, 100));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, SequenceRefusesTweensThatAlreadyRunOrBelongElsewhere) {
    auto node = Node::Create();
    auto running = Tweens::MoveAnchoredX(node, 100, 1.0f).SetEase(Ease::Linear);
    // One update is enough for the tween to count as running, and from then on a sequence no
    // longer takes it.
    Run(0.25f);
    Sequence s;
    s.Append(running);
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    Run(0.25f);
    EXPECT_NEAR(node->anchoredPosition.x, 50, 1e-3f);  // still playing by itself

    auto once = Tweens::MoveAnchoredY(node, 10, 1.0f);
    Sequence first, second;
    // The first sequence takes the tween, so the second must refuse it; otherwise two timelines
    // would drive the same part.
    first.Append(once);
    second.Append(once);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
}

TEST_F(TweenTest, AnUnbuiltSequenceIsAnEmptyHandle) {
    Sequence s;
    EXPECT_FALSE(s.IsActive());
    // With no parts there is nothing to stop, and the handle takes up no place in the manager.
    s.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
