#pragma once
// A collider's trigger contacts as a subscription that its owner keeps in a SubscriptionSet:
//
//   _disposable += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this](const engine::Contact2D& c) {
//       if (c.otherName == "Bowl") Pour();
//   });
//
// Disposing the subscription removes the listener if the node and its collider still exist.
#include "engine/physics/Contact2D.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class Node;

enum class TriggerPhase { Enter, Stay, Exit };

// Throws std::runtime_error when the node has no collider: the template is broken, and
// a step that silently never reacts would be worse.
Subscription OnTrigger(Node& node, TriggerPhase phase, ContactHandler handler);

}  // namespace engine
