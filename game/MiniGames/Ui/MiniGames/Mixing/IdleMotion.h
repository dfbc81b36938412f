#pragma once
// The gentle sway an element plays while it waits to be touched (its Animator's default clip).
// A tilt or a carry tweens the same rotation, and the sway would overwrite it every frame, so
// the sway stops while the element is held and starts again from its rest pose once the
// element is home and touchable. Elements without an Animator are left alone.
namespace engine {
class Node;
}

namespace MiniGames::Ui::MiniGames::Mixing {

void StopIdleMotion(engine::Node& node);
void RestartIdleMotion(engine::Node& node);

}  // namespace MiniGames::Ui::MiniGames::Mixing
