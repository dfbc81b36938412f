/*
 * Implements the scene tree: ownership, activation, rect transforms, lookup, cloning, updates and
 * deferred destruction. A parent owns its children through shared pointers, while the link back up
 * is a raw pointer that AddChild and SetParent keep in step with the child lists. Effective
 * activation is not stored but worked out by walking up the parents, so operations that change it
 * compare the states before and after and tell the components. Positions and matrices are likewise
 * computed on demand. Destroy only queues a node; DestroyQueue::Flush later marks its subtree and
 * detaches it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {
// One counter for all trees: a change of activation, parent or sibling order anywhere raises it,
// while adding or removing a component does not.
unsigned long long g_structureVersion = 1;
void Touch() { ++g_structureVersion; }

// Collects components of a subtree with their current effective state, so that a change
// of activation can be reported to exactly those that flipped.
void CollectStates(Node& n, bool parentActive, std::vector<std::pair<Component*, bool>>& out) {
    bool active = parentActive && n.IsActiveSelf();
    for (auto& c : n.Components()) out.push_back({c.get(), active && c->IsEnabled()});
    for (auto& ch : n.Children()) CollectStates(*ch, active, out);
}
}  // namespace

unsigned long long Node::StructureVersion() { return g_structureVersion; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Sampled on both sides of the change: under an inactive node, or before the component is
    // attached, both are false and nothing is reported.
    bool was = IsActiveAndEnabled();
    enabled_ = enabled;
    bool now = IsActiveAndEnabled();
    if (was != now) OnActiveChanged(now);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->IsActiveInHierarchy(); }

NodePtr Node::Create(std::string name) { return NodePtr(new Node(std::move(name))); }

Node::~Node() = default;

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

// Both walks visit the components in the same order, so equal indices mean the same component.
// Below an inactive parent every state is false before and after, so no callback fires.
void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->IsActiveInHierarchy();
    std::vector<std::pair<Component*, bool>> before;
    CollectStates(*this, parentActive, before);
    activeSelf_ = active;
    std::vector<std::pair<Component*, bool>> after;
    CollectStates(*this, parentActive, after);
    Touch();
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i].second != after[i].second) after[i].first->OnActiveChanged(after[i].second);
}

void Node::AddChild(const NodePtr& child, int index) {
    if (!child || child.get() == this || IsDescendantOf(child.get())) return;
    NodePtr keep = child;  // the old parent may hold the only reference
    bool wasActive = child->IsActiveInHierarchy();
    if (child->parent_) {
        auto& sib = child->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), child), sib.end());
    }
    child->parent_ = this;
    // The index is judged after the child has left its old list. Moving the first of three
    // siblings to index 2 leaves two, so it is appended and ends up at 2.
    if (index < 0 || index >= int(children_.size())) children_.push_back(keep);
    else children_.insert(children_.begin() + index, keep);
    Touch();
    child->NotifyActiveChanged(wasActive);
}

// The world position is read before the move, since a new parent changes it. Passing the current
// parent still has an effect: AddChild takes the node out and appends it as the last sibling.
void Node::SetParent(Node* newParent, bool worldPositionStays) {
    Vec2 world = WorldPosition();
    if (newParent) {
        newParent->AddChild(shared_from_this());
    } else if (parent_) {
        NodePtr keep = shared_from_this();
        bool wasActive = IsActiveInHierarchy();
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
        parent_ = nullptr;
        Touch();
        NotifyActiveChanged(wasActive);
    }
    if (worldPositionStays) SetWorldPosition(world);
}

void Node::NotifyActiveChanged(bool wasActive) {
    bool now = IsActiveInHierarchy();
    if (now == wasActive) return;
    std::vector<std::pair<Component*, bool>> states;
    CollectStates(*this, parent_ ? parent_->IsActiveInHierarchy() : true, states);
    for (auto& [c, active] : states)
        if (c->IsEnabled() && active == now) c->OnActiveChanged(now);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    NodePtr keep = sib[size_t(cur)];
    sib.erase(sib.begin() + cur);
    // Clamped against the list without this node, so the child count that SetAsLastSibling passes
    // lands at the end: with three children, 3 becomes 2.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, keep);
    Touch();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// An active match ends the walk at once; the first inactive one is kept as a fallback. Active is
// meant relative to this node, whose own state and ancestors are not looked at.
Node* Node::FindDescendant(std::string_view name) const {
    // Tree order (depth first), active nodes before inactive ones.
    Node* inactiveHit = nullptr;
    std::function<Node*(const Node&, bool)> walk = [&](const Node& n, bool active) -> Node* {
        for (auto& c : n.children_) {
            bool a = active && c->activeSelf_;
            if (c->name_ == name) {
                if (a) return c.get();
                if (!inactiveHit) inactiveHit = c.get();
            }
            if (Node* hit = walk(*c, a)) return hit;
        }
        return nullptr;
    };
    if (Node* hit = walk(*this, true)) return hit;
    return inactiveHit;
}

// Each segment commits to its first match without going back to try another. Empty segments are
// skipped, so "A//B" and "A/B/" work like "A/B", and a path without any name gives nullptr.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!seg.empty()) {
            cur = cur->FindDescendant(seg);
            if (!cur) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return cur == this ? nullptr : const_cast<Node*>(cur);
}

std::string Node::PathString() const {
    std::string p = name_;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

// Resolved recursively up to the root, whose parent size counts as zero. Under a parent 200 wide,
// anchors 0 to 1 with a sizeDelta of -20 give 180; equal anchors give sizeDelta alone.
Vec2 Node::RectSize() const {
    Vec2 parentSize = parent_ ? parent_->RectSize() : Vec2{0, 0};
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect Node::LocalRect() const {
    Vec2 s = RectSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// In a parent 200 wide with pivot 0.5 the rect starts at -100; anchors at 1 and an
// anchoredPosition of -10 give -100 + 200 - 10 = 90.
Vec2 Node::LocalPosition() const {
    if (!parent_) return anchoredPosition;
    Rect pr = parent_->LocalRect();
    Vec2 s = RectSize();
    // The anchor reference point: where the pivot sits when anchoredPosition is zero.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    (void)s;
    return {pr.x + ax * pr.w + anchoredPosition.x, pr.y + ay * pr.h + anchoredPosition.y};
}

void Node::SetLocalPosition(Vec2 p) { anchoredPosition += p - LocalPosition(); }

Affine Node::LocalToParent() const {
    // x and y rotations are seen edge-on: they shorten the rect along the other axis.
    float sx = localScale.x * std::cos(localEulerAngles.y * kDegToRad);
    float sy = localScale.y * std::cos(localEulerAngles.x * kDegToRad);
    return Affine::TRS(LocalPosition(), localEulerAngles.z, {sx, sy});
}

Affine Node::LocalToWorld() const {
    Affine m = LocalToParent();
    for (const Node* n = parent_; n; n = n->parent_) m = n->LocalToParent() * m;
    return m;
}

Vec2 Node::WorldPosition() const { return LocalToWorld().Apply({0, 0}); }

void Node::SetWorldPosition(Vec2 world) {
    if (!parent_) {
        anchoredPosition = world;
        return;
    }
    Vec2 inParent = parent_->WorldToLocal().Apply(world);
    SetLocalPosition(inParent);
}

Vec2 Node::LossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (const Node* n = parent_; n; n = n->parent_) s = Vec2::Scale(s, {n->localScale.x, n->localScale.y});
    return s;
}

void Node::WorldCorners(Vec2 out[4]) const {
    Rect r = LocalRect();
    Affine m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.h});
    out[2] = m.Apply({r.x + r.w, r.y + r.h});
    out[3] = m.Apply({r.x + r.w, r.y});
}

bool Node::ContainsWorldPoint(Vec2 world) const {
    Affine m = LocalToWorld();
    // A rect collapsed by zero scale or an edge-on rotation has no usable inverse, so it contains
    // no point.
    if (std::fabs(m.Determinant()) < 1e-9f) return false;
    return LocalRect().Contains(m.Inverse().Apply(world));
}

// The owner is set first so that OnAttach can use GetNode, and OnAttach runs before the first
// OnActiveChanged(true). A component that starts out inactive gets no activity callback here.
void Node::AttachComponent(std::unique_ptr<Component> component) {
    component->node_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    raw->OnAttach();
    if (raw->IsActiveAndEnabled()) raw->OnActiveChanged(true);
}

void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    (*it)->OnDestroy();
    components_.erase(it);
}

void Node::Destroy(float delaySeconds) {
    if (destroyed_) return;
    DestroyQueue::Schedule(*this, delaySeconds);
}

void Node::MarkDestroyed() {
    if (destroyed_) return;
    // Set before the callbacks, so a repeated call returns early and does not run OnDestroy twice.
    // Children are told before this node's own components.
    destroyed_ = true;
    for (auto& c : children_) c->MarkDestroyed();
    for (auto& c : components_) c->OnDestroy();
}

NodePtr Node::Clone() const {
    NodePtr n = Create(name_);
    n->tag_ = tag_;
    n->activeSelf_ = activeSelf_;
    n->anchorMin = anchorMin;
    n->anchorMax = anchorMax;
    n->pivot = pivot;
    n->anchoredPosition = anchoredPosition;
    n->sizeDelta = sizeDelta;
    n->localScale = localScale;
    n->localEulerAngles = localEulerAngles;
    n->survivesSceneLoad = survivesSceneLoad;
    for (auto& c : components_)
        if (auto copy = c->Clone()) {
            // Set before attaching, so that the copy starts with its real state. The clone has no
            // parent yet, so an active one notifies its enabled components right here.
            copy->enabled_ = c->enabled_;
            n->AttachComponent(std::move(copy));
        }
    for (auto& ch : children_) n->AddChild(ch->Clone());
    return n;
}

void Node::UpdateTree(float deltaTime) {
    if (!activeSelf_ || destroyed_) return;
    // Index loops: an update may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsEnabled()) c->Update(deltaTime);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // Holds the child while its update runs, since that may detach it from the tree.
        NodePtr keep = children_[i];
        if (keep->parent_ == this) keep->UpdateTree(deltaTime);
    }
}

// ---- DestroyQueue ----
namespace {
struct Pending {
    NodeWeak node;
    float remaining;
};
std::vector<Pending>& PendingList() {
    static std::vector<Pending> list;
    return list;
}
}  // namespace

void DestroyQueue::Schedule(Node& node, float delaySeconds) {
    PendingList().push_back({node.weak_from_this(), delaySeconds});
}

void DestroyQueue::Flush(float deltaTime) {
    auto& list = PendingList();
    std::vector<NodePtr> due;
    for (auto it = list.begin(); it != list.end();) {
        // A delay of 0.5 with frames of 0.2 leaves 0.3, 0.1 and then -0.1, so the third Flush
        // takes it.
        it->remaining -= deltaTime;
        NodePtr n = it->node.lock();
        if (!n) {
            it = list.erase(it);
        } else if (it->remaining <= 0) {
            due.push_back(n);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run only after the list walk, since OnDestroy may schedule more nodes and
    // reallocate the list. A node queued twice, or already marked along with its parent, is
    // skipped.
    for (auto& n : due) {
        if (n->destroyed_) continue;
        n->MarkDestroyed();
        n->SetParent(nullptr);
    }
}

void DestroyQueue::Clear() { PendingList().clear(); }

}  // namespace engine
