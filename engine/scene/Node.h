#pragma once
// A scene-tree node with a rect transform, the shape every UI element has.
//
// Space: the canvas root's lower-left corner is the world origin, y points up, and one unit
// is one canvas unit (screen pixels divided by the canvas scale factor).
// Sibling index is draw order: later siblings draw above earlier ones.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
using NodePtr = std::shared_ptr<Node>;
using NodeWeak = std::weak_ptr<Node>;

class Node : public std::enable_shared_from_this<Node> {
public:
    static NodePtr Create(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Activation
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy
    Node* Parent() const { return parent_; }
    const std::vector<NodePtr>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Appends (index < 0) or inserts the child; detaches it from its previous parent first.
    void AddChild(const NodePtr& child, int index = -1);
    // Moves this node under newParent (nullptr detaches). With worldPositionStays the
    // node keeps its world position, scale is kept as is.
    void SetParent(Node* newParent, bool worldPositionStays = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const Node* ancestor) const;
    Node* Root();
    NodePtr SharedFromThis() { return shared_from_this(); }

    // Lookup. FindChild: direct child by name. Find: a path "A/B/C" where each segment is the
    // first descendant of that name below the previous match, in tree order, active nodes
    // before inactive ones.
    Node* FindChild(std::string_view name) const;
    Node* FindDescendant(std::string_view name) const;
    Node* Find(std::string_view path) const;
    // "Root/Canvas/HotdogFirst/sugar", for messages.
    std::string PathString() const;

    // Rect transform
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{};  // degrees; z turns counter-clockwise, x and y project onto the screen

    // Size of the node's rect (parent size times anchor spread plus sizeDelta).
    Vec2 RectSize() const;
    // The node's rect in its own space (pivot at the origin).
    Rect LocalRect() const;
    // Position of the pivot in the parent's space (parent's pivot at the origin).
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Vec2 WorldToLocalPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Accumulated scale of the node in world space (x, y), ignoring rotation.
    Vec2 LossyScale() const;
    // World-space corners of the rect: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);

    // Lifetime. Destroy marks the node and hands it to the destroy queue, which detaches it
    // at the end of the frame (or after `delaySeconds`). Weak references then expire.
    void Destroy(float delaySeconds = 0);
    bool IsDestroyed() const { return destroyed_; }
    // Kept when another scene loads (only meaningful for direct children of a scene root).
    bool survivesSceneLoad = false;

    // Deep copy of this node, its components (those that implement Clone) and children.
    NodePtr Clone() const;

    // Tree walk helpers used by the frame loop and the renderer.
    void UpdateTree(float deltaTime);
    // Changes whenever the subtree is structurally modified; lets caches notice.
    static unsigned long long StructureVersion();

private:
    explicit Node(std::string name) : name_(std::move(name)) {}
    void NotifyActiveChanged(bool wasActive);
    void MarkDestroyed();
    friend class DestroyQueue;

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Holds nodes whose destruction is due; the frame loop calls Flush once a frame.
class DestroyQueue {
public:
    static void Schedule(Node& node, float delaySeconds);
    // Advances delayed entries by deltaTime and detaches everything that is due.
    static void Flush(float deltaTime);
    static void Clear();
};

}  // namespace engine
