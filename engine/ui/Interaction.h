#pragma once
// Whether the canvas groups above a node let its controls react.
namespace engine {

class Node;

// False when an enabled CanvasGroup on the node or an ancestor has interactable = false.
bool GroupsAllowInteraction(const Node& node);

}  // namespace engine
