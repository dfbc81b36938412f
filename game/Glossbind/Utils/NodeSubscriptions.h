#pragma once
// Subscriptions that end with a node: kept by a small component on it.
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Glossbind {

class NodeSubscriptions : public engine::Component {
public:
    static void Add(engine::Node& node, engine::Subscription subscription);
    size_t Count() const { return _subscriptions.Size(); }
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    engine::SubscriptionSet _subscriptions;
};

}  // namespace Glossbind
