// The tutorial hand: one lap is press, drag, release, then it starts again at the start
// anchor; StopTutorial ends every tween without completions.
#include <gtest/gtest.h>

#include "MiniGames/Systems/Impls/TutorialDragSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

using MiniGames::Systems::TutorialDragSystem;

namespace {

class TutorialDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        root->sizeDelta = {2560, 1440};
        outPath->anchoredPosition = {-600, -200};
        inPath->anchoredPosition = {500, 300};
        finger->anchoredPosition = {40, 40};
        root->AddChild(outPath);
        root->AddChild(inPath);
        root->AddChild(finger);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Tweens::KillAll();
        engine::Tweens::Update(0);
    }
    // Small steps, as frames would be.
    static void Run(float seconds) {
        const int steps = static_cast<int>(seconds / 0.01f + 0.5f);
        for (int i = 0; i < steps; ++i) engine::Tweens::Update(0.01f);
    }
    static void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }

    TutorialDragSystem system;
    engine::NodePtr root = engine::Node::Create("Root");
    engine::NodePtr outPath = engine::Node::Create("outPath");
    engine::NodePtr inPath = engine::Node::Create("inPath");
    engine::NodePtr finger = engine::Node::Create("finger");
};

}  // namespace

TEST_F(TutorialDragTest, PropertiesStartEmptyAndAreWritable) {
    EXPECT_EQ(system.Finger().Value(), nullptr);
    EXPECT_EQ(system.OutPath().Value(), nullptr);
    EXPECT_EQ(system.InPath().Value(), nullptr);
    system.Finger().Set(finger);
    EXPECT_EQ(system.Finger().Value(), finger);
}

TEST_F(TutorialDragTest, OneLapPressesDragsReleasesAndStartsAgain) {
    finger->SetActive(false);
    system.GoToPath(*finger, *outPath, *inPath);
    EXPECT_EQ(finger->Parent(), outPath.get());
    EXPECT_TRUE(finger->IsActiveSelf());
    ExpectNear(finger->WorldPosition(), outPath->WorldPosition());

    // Phase boundaries are left alone: a tween takes its start on the frame after it was made.
    Run(0.25f);  // halfway through the press
    EXPECT_NEAR(finger->localScale.x, 0.9f, 0.03f);
    EXPECT_EQ(finger->Parent(), outPath.get());
    Run(0.3f);  // pressed, now dragging under the in anchor
    EXPECT_NEAR(finger->localScale.x, 0.8f, 0.01f);
    EXPECT_EQ(finger->Parent(), inPath.get());

    Run(0.5f);  // on the in anchor, releasing
    ExpectNear(finger->WorldPosition(), inPath->WorldPosition());
    EXPECT_LT(finger->localScale.x, 0.95f);

    Run(0.5f);  // released: the next lap began at the start anchor at once
    EXPECT_EQ(finger->Parent(), outPath.get());
    EXPECT_TRUE(finger->IsActiveSelf());
    ExpectNear(finger->WorldPosition(), outPath->WorldPosition());
    EXPECT_LT(finger->localScale.x, 1.0f);  // pressing again

    Run(3.0f);  // keeps looping
    EXPECT_TRUE(engine::Tweens::IsTweening(finger));
}

TEST_F(TutorialDragTest, StopTutorialEndsEveryLoopAndOtherTweensWithoutCompletions) {
    system.GoToPath(*finger, *outPath, *inPath);
    Run(0.3f);
    system.GoToPath(*finger, *outPath, *inPath);  // a second, interleaved loop on the same hand

    auto other = engine::Node::Create("dragged");
    bool otherCompleted = false;
    engine::Tweens::MoveAnchored(other, {100, 0}, 1.0f).OnComplete([&] { otherCompleted = true; });
    Run(0.4f);

    system.StopTutorial(*finger);
    EXPECT_FALSE(finger->IsActiveSelf());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    Run(3.0f);
    EXPECT_FALSE(otherCompleted);
    EXPECT_FALSE(finger->IsActiveSelf());  // no lap came back
}

TEST_F(TutorialDragTest, DestroyedHandEndsTheLoop) {
    system.GoToPath(*finger, *outPath, *inPath);
    Run(0.2f);
    finger->SetParent(nullptr);
    finger.reset();
    Run(3.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}
