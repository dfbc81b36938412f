#pragma once
// Per-frame entry points of the engine's systems. A system registers itself the first time
// it is used (so that the frame loop needs to know none of them), with an order inside its
// phase. The loop runs: FixedStep (0..n times a frame) → Update → LateUpdate.
#include <functional>

namespace engine {

enum class FramePhase { FixedStep, Update, LateUpdate };

// Orders used inside FramePhase::Update (lower runs first).
namespace FrameOrder {
constexpr int Input = -1000;
constexpr int EveryFrame = -100;
constexpr int Timers = -50;
constexpr int Tweens = 0;
constexpr int Animators = 50;
constexpr int SceneTree = 100;  // component Update (skeletons, particles, ...)
}  // namespace FrameOrder

class FrameHooks {
public:
    using Hook = std::function<void(float deltaTime)>;
    // Returns an id for Remove.
    static int Add(FramePhase phase, int order, Hook hook);
    static void Remove(int id);
    static void Run(FramePhase phase, float deltaTime);
};

}  // namespace engine
