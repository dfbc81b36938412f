/*
 * Keeps subscriptions on a node by finding its holder component, or adding one on first use, so
 * later calls share it.
 */
#include "Glossbind/Utils/NodeSubscriptions.h"

#include "engine/scene/Node.h"

namespace Glossbind {

void NodeSubscriptions::Add(engine::Node& node, engine::Subscription subscription) {
    auto* holder = node.GetComponent<NodeSubscriptions>();
    if (!holder) holder = node.AddComponent<NodeSubscriptions>();
    holder->_subscriptions.Add(std::move(subscription));
}

}  // namespace Glossbind
