#pragma once
// One frame of the app's loop over a canvas, for in-process tests: a pending scene load, the
// input, the fixed physics steps, the frame hooks, the tree, delayed destroys. Time advances
// by the frame's step (1/60 s unless a test says otherwise).
#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace testsupport {

class FrameLoop {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit FrameLoop(engine::Canvas& canvas) : canvas_(canvas) {}

    void Frame(float dt = kFrame) {
        engine::Time::deltaTime = dt;
        engine::Time::time += dt;
        engine::SceneManager::ProcessPendingLoad(canvas_);
        engine::Input::ProcessFrame(canvas_);
        fixed_ += dt;
        while (fixed_ >= engine::Time::fixedDeltaTime) {
            engine::FrameHooks::Run(engine::FramePhase::FixedStep, engine::Time::fixedDeltaTime);
            fixed_ -= engine::Time::fixedDeltaTime;
        }
        engine::FrameHooks::Run(engine::FramePhase::Update, dt);
        canvas_.Root().UpdateTree(dt);
        engine::FrameHooks::Run(engine::FramePhase::LateUpdate, dt);
        engine::DestroyQueue::Flush(dt);
        ++engine::Time::frameCount;
    }
    void Wait(float seconds, float dt = kFrame) {
        for (float t = 0; t < seconds; t += dt) Frame(dt);
    }

private:
    engine::Canvas& canvas_;
    float fixed_ = 0;
};

}  // namespace testsupport
