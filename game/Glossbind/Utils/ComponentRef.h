#pragma once
// A component pointer that knows when it has gone: its node destroyed or freed, or the
// component removed. Captions of a view outlive nothing they point at.
#include "engine/scene/Node.h"

namespace Glossbind {

class ComponentRef {
public:
    ComponentRef() = default;
    // `component` must be attached to a node (or be null).
    explicit ComponentRef(engine::Component* component) : _component(component) {
        if (component) _node = component->GetNode().weak_from_this();
    }
    // Null once the component is gone.
    engine::Component* Get() const {
        if (!_component) return nullptr;
        auto node = _node.lock();
        if (!node || node->IsDestroyed()) return nullptr;
        for (auto& c : node->Components())
            if (c.get() == _component) return _component;
        return nullptr;
    }

private:
    engine::Component* _component = nullptr;
    engine::NodeWeak _node;
};

}  // namespace Glossbind
