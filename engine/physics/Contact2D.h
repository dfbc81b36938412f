#pragma once
// What a collider's listeners learn about the other side of a trigger overlap or a collision.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Collider2D;

struct Contact2D {
    // The other collider; nullptr when it is going away (its node is being destroyed).
    Collider2D* other = nullptr;
    NodeWeak otherNode;
    // Copied when the event is delivered, so they stay valid whatever the handler does.
    std::string otherName;
    std::string otherTag;
};

using TriggerContact = Contact2D;
using CollisionContact = Contact2D;
using ContactHandler = std::function<void(const Contact2D&)>;

}  // namespace engine
