#pragma once
// Every motion test starts and ends with no tween running.
#include <gtest/gtest.h>

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Tweens::KillAll();
        engine::Tweens::Update(0);
        engine::DestroyQueue::Clear();
    }
    // Advances the manager in equal steps.
    static void Run(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) engine::Tweens::Update(seconds / steps);
    }
};
