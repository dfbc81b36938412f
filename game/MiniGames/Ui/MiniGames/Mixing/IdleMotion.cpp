/*
 * Looks up the node's Animator on each call and stops it or plays its default clip, so nothing is
 * remembered between the two calls.
 */
#include "MiniGames/Ui/MiniGames/Mixing/IdleMotion.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Mixing {

void StopIdleMotion(engine::Node& node) {
    if (auto* animator = node.GetComponent<engine::Animator>()) animator->Stop();
}

void RestartIdleMotion(engine::Node& node) {
    auto* animator = node.GetComponent<engine::Animator>();
    if (animator && !animator->defaultClip.empty()) animator->Play(animator->defaultClip);
}

}  // namespace MiniGames::Ui::MiniGames::Mixing
