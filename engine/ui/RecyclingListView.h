#pragma once
// A horizontal list that shows many items with a few item views: the views that scroll out
// of the viewport are moved to the other end and bound to the items that come in. The list
// scrolls by its velocity every frame; with wrap on it never ends (after the last item the
// first comes again), otherwise it stops at either end.
//
// The viewport is this component's node (its rect width decides how many views are needed);
// item views are children of the content node, laid out left to right from its left edge.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class RecyclingListView : public Component {
public:
    // What an item view is made from: a prototype node (cloned) or else a template name.
    NodePtr itemPrototype;
    std::string itemTemplate;
    // Path below this node of the node that holds the item views; empty: this node.
    std::string content;
    float itemWidth = 400;
    float spacing = 40;
    // Canvas units per second; only x is used.
    Vec2 velocity{};
    bool wrap = true;

    // Called once for every item view when it is made (before its first bind).
    std::function<void(Node& view, int index)> onCreateView;
    // Called every time an item view shows another item, the first time included.
    std::function<void(Node& view, int index)> onBindView;

    // Starts over at offset 0 and binds the views anew.
    void SetItemCount(int count);
    int ItemCount() const { return itemCount_; }
    // Horizontal position of item 0's left edge relative to the content's left edge.
    float Offset() const { return offset_; }
    void SetOffset(float offset);

    int ViewCount() const { return int(views_.size()); }
    Node* ViewAt(int i) const { return i >= 0 && i < ViewCount() ? views_[size_t(i)].node.get() : nullptr; }
    // The item shown by that view, -1 when it shows none.
    int IndexOfView(const Node& view) const;
    // Lays the views out for the current offset (Update does it after scrolling).
    void Refresh();

    void Update(float deltaTime) override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: itemTemplate, content, itemWidth, spacing, velocity [x, y], wrap.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    struct View {
        NodePtr node;
        long long slot = 0;  // position in the endless row; item = slot mod count
        bool bound = false;
    };
    Node& ContentNode() const;
    float Stride() const { return itemWidth + spacing; }
    int NeededViews() const;
    NodePtr MakeView(Node& parent);
    void ClearViews();

    std::vector<View> views_;
    int itemCount_ = 0;
    float offset_ = 0;
};

}  // namespace engine
