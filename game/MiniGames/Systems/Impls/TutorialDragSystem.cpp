#include "MiniGames/Systems/Impls/TutorialDragSystem.h"

#include "engine/motion/Tweens.h"

namespace MiniGames::Systems {
namespace {

constexpr float kStep = TutorialDragSystem::kStepSeconds;
constexpr float kPressed = TutorialDragSystem::kPressedScale;

// One lap; the last completion starts the next. Killing the tweens ends the loop, and so does
// a destroyed node (its tweens stop without completing). Nothing here refers to the system,
// so a lap still running when the scene context goes cannot reach a dead object.
void RunLap(const engine::NodeWeak& fingerRef, const engine::NodeWeak& outRef, const engine::NodeWeak& inRef) {
    auto finger = fingerRef.lock();
    auto outPath = outRef.lock();
    if (!finger || !outPath) return;

    finger->SetParent(outPath.get(), true);
    finger->SetLocalPosition({0, 0});
    finger->SetActive(true);

    engine::Tweens::Scale(finger, engine::Vec3{kPressed, kPressed, kPressed}, kStep)
        .SetEase(engine::Ease::Linear)
        .OnComplete([fingerRef, outRef, inRef] {
            auto hand = fingerRef.lock();
            auto inPath = inRef.lock();
            if (!hand || !inPath) return;
            hand->SetParent(inPath.get(), true);
            // The anchored position that puts the hand's pivot on the in anchor's pivot.
            const engine::Vec2 target = hand->anchoredPosition - hand->LocalPosition();
            engine::Tweens::MoveAnchored(hand, target, kStep).OnComplete([fingerRef, outRef, inRef] {
                auto hand = fingerRef.lock();
                if (!hand) return;
                engine::Tweens::Scale(hand, engine::Vec3{1, 1, 1}, kStep)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([fingerRef, outRef, inRef] {
                        if (auto hand = fingerRef.lock()) hand->SetActive(false);
                        RunLap(fingerRef, outRef, inRef);
                    });
            });
        });
}

}  // namespace

void TutorialDragSystem::GoToPath(engine::Node& finger, engine::Node& outPath, engine::Node& inPath) {
    RunLap(finger.SharedFromThis(), outPath.SharedFromThis(), inPath.SharedFromThis());
}

void TutorialDragSystem::StopTutorial(engine::Node& finger) {
    engine::Tweens::KillAll(false);
    finger.SetActive(false);
}

}  // namespace MiniGames::Systems
