/*
 * Registers a handler for one trigger phase on the node's collider and wraps the returned listener
 * id in a Subscription that removes it.
 */
#include "engine/physics/TriggerEvents.h"

#include <stdexcept>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"

namespace engine {

Subscription OnTrigger(Node& node, TriggerPhase phase, ContactHandler handler) {
    auto* collider = node.GetComponent<Collider2D>();
    if (!collider) throw std::runtime_error("[OnTrigger] " + node.Name() + " has no collider");
    int id = phase == TriggerPhase::Enter  ? collider->OnTriggerEnter(std::move(handler))
             : phase == TriggerPhase::Stay ? collider->OnTriggerStay(std::move(handler))
                                           : collider->OnTriggerExit(std::move(handler));
    // A weak reference keeps the subscription from prolonging the node's life; the collider is
    // looked up again on disposal because it may be gone by then.
    NodeWeak weak = node.SharedFromThis();
    return Subscription([weak, id] {
        if (auto n = weak.lock())
            if (auto* c = n->GetComponent<Collider2D>()) c->RemoveListener(id);
    });
}

}  // namespace engine
