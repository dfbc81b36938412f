#pragma once
// Base of everything attached to a node: graphics, buttons, colliders, skeletons, emitters.
#include <memory>

namespace engine {

class Node;
class RenderContext;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and the node is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Called once right after the component is attached.
    virtual void OnAttach() {}
    // Called when IsActiveAndEnabled() flips (node activation or SetEnabled).
    virtual void OnActiveChanged(bool activeAndEnabled) {}
    // Every frame while active and enabled, in tree order, before tweens and drawing.
    virtual void Update(float deltaTime) {}
    // Draws in tree order; a node's components draw before its children.
    virtual void Draw(RenderContext& context) const {}
    // Called when the node is destroyed (before it is detached).
    virtual void OnDestroy() {}
    // Copies settings to a component of the same type on a cloned node.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
