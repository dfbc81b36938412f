/*
 * Shows a long or endless row of items with just enough item nodes to cover the visible width.
 * SetItemCount, SetOffset and Update change the state and then call Refresh, which limits the
 * offset, creates missing views, gives the views that left the window new slots and places them
 * all. A slot is a position in the unrolled row and may be negative or beyond the item count; the
 * item index is the slot modulo the count.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace engine {

Node& RecyclingListView::ContentNode() const {
    if (content.empty()) return GetNode();
    Node* n = GetNode().Find(content);
    if (!n) throw std::runtime_error("[RecyclingListView] " + GetNode().Name() + " has no content node '" + content + "'");
    return *n;
}

int RecyclingListView::NeededViews() const {
    if (itemCount_ <= 0 || Stride() <= 0) return 0;
    float width = std::max(0.0f, GetNode().RectSize().x);
    // One view more than the width needs, because a scrolled row can show a cut item at both ends:
    // width 1000 and stride 300 give 4 + 1 = 5. When wrapping, this may exceed the item count, and
    // an item then appears in several views.
    int needed = int(std::ceil(width / Stride())) + 1;
    return wrap ? needed : std::min(needed, itemCount_);
}

NodePtr RecyclingListView::MakeView(Node& parent) {
    if (itemPrototype) {
        NodePtr n = itemPrototype->Clone();
        parent.AddChild(n);
        return n;
    }
    if (itemTemplate.empty()) throw std::runtime_error("[RecyclingListView] " + GetNode().Name() + " has no item template");
    return Templates::Instantiate(itemTemplate, parent);
}

void RecyclingListView::ClearViews() {
    for (auto& v : views_)
        if (v.node && !v.node->IsDestroyed()) {
            v.node->SetActive(false);
            v.node->Destroy();
        }
    views_.clear();
}

void RecyclingListView::SetItemCount(int count) {
    // Old views go even when the count is unchanged, so every item is created and bound afresh.
    ClearViews();
    itemCount_ = std::max(0, count);
    offset_ = 0;
    Refresh();
}

void RecyclingListView::SetOffset(float offset) {
    offset_ = offset;
    Refresh();
}

int RecyclingListView::IndexOfView(const Node& view) const {
    if (itemCount_ <= 0) return -1;
    for (auto& v : views_)
        if (v.node.get() == &view && v.bound) {
            // The remainder keeps the sign of the slot: with 5 items, slot -1 gives -1, which
            // becomes index 4.
            long long i = v.slot % itemCount_;
            return int(i < 0 ? i + itemCount_ : i);
        }
    return -1;
}

void RecyclingListView::Refresh() {
    if (itemCount_ <= 0) return;
    const float stride = Stride();
    if (stride <= 0) return;
    const float total = stride * float(itemCount_);
    if (wrap) {
        // Keep the offset in one period so that long runs do not lose float precision.
        offset_ = std::fmod(offset_, total);
        // Brings the offset into the range above -total up to 0. With a total of 1000, an offset
        // of 250 becomes -750, which shows the same items.
        if (offset_ > 0) offset_ -= total;
    } else {
        float width = GetNode().RectSize().x;
        // The last item has no spacing after it. Ten items at stride 110 with spacing 10 span
        // 1090, so a width of 500 allows offsets down to -590. A row shorter than the width gives
        // 0 and stays put.
        float lowest = std::min(0.0f, width - (total - spacing));
        offset_ = std::clamp(offset_, lowest, 0.0f);
    }

    Node& parent = ContentNode();
    int needed = NeededViews();
    while (int(views_.size()) < needed) {
        View v;
        v.node = MakeView(parent);
        v.node->anchorMin = v.node->anchorMax = {0, 0.5f};
        v.node->pivot = {0, 0.5f};
        views_.push_back(std::move(v));
    }

    // The slot under the left edge: offset -250 at stride 100 gives slot 2, which is placed at 200
    // - 250 = -50.
    long long first = (long long)std::floor(-offset_ / stride);
    // Near the end the extra view would fall past the last item, so the window is held back to
    // slots that exist.
    if (!wrap) first = std::clamp<long long>(first, 0, std::max(0, itemCount_ - needed));
    // Views keep their item while it stays in the window; the others take the new slots.
    std::set<long long> wanted;
    for (int k = 0; k < needed; ++k) wanted.insert(first + k);
    std::vector<View*> free;
    for (auto& v : views_) {
        // The erase both tests and claims the slot, so what remains in wanted is what no view
        // shows yet.
        if (v.bound && wanted.erase(v.slot)) continue;
        free.push_back(&v);
    }
    auto slot = wanted.begin();
    for (View* v : free) {
        // After the width shrinks there can be more views than slots; the spare ones keep their
        // old binding.
        if (slot == wanted.end()) break;
        bool firstBind = !v->bound;
        v->slot = *slot++;
        v->bound = true;
        long long i = v->slot % itemCount_;
        int index = int(i < 0 ? i + itemCount_ : i);
        // Runs once in a view's life, before its first bind, while onBindView runs again for every
        // new slot.
        if (firstBind && onCreateView) onCreateView(*v->node, index);
        if (onBindView) onBindView(*v->node, index);
    }
    for (auto& v : views_) v.node->anchoredPosition = {float(v.slot) * stride + offset_, 0};
}

void RecyclingListView::Update(float deltaTime) {
    if (itemCount_ <= 0) return;
    // Only the x part of the velocity scrolls the row.
    offset_ += velocity.x * deltaTime;
    Refresh();
}

void RecyclingListView::OnDestroy() { views_.clear(); }

std::unique_ptr<Component> RecyclingListView::Clone() const {
    auto c = std::make_unique<RecyclingListView>();
    // The prototype is shared, since MakeView clones it for each view. The item count, offset and
    // views are not copied, so the clone stays empty until SetItemCount is called on it.
    c->itemPrototype = itemPrototype;
    c->itemTemplate = itemTemplate;
    c->content = content;
    c->itemWidth = itemWidth;
    c->spacing = spacing;
    c->velocity = velocity;
    c->wrap = wrap;
    return c;
}

std::unique_ptr<Component> RecyclingListView::FromJson(const nlohmann::json& fields) {
    auto c = std::make_unique<RecyclingListView>();
    auto number = [&](const char* name, float& out) {
        if (!fields.contains(name)) return;
        if (!fields[name].is_number()) throw std::runtime_error(std::string("\"") + name + "\" must be a number");
        out = fields[name].get<float>();
    };
    auto text = [&](const char* name, std::string& out) {
        if (!fields.contains(name)) return;
        if (!fields[name].is_string()) throw std::runtime_error(std::string("\"") + name + "\" must be a string");
        out = fields[name].get<std::string>();
    };
    text("itemTemplate", c->itemTemplate);
    text("content", c->content);
    number("itemWidth", c->itemWidth);
    number("spacing", c->spacing);
    // Checked here because Refresh returns silently when the stride is not positive, and the row
    // would just stay empty.
    if (c->itemWidth <= 0) throw std::runtime_error("\"itemWidth\" must be above 0");
    if (c->spacing < 0) throw std::runtime_error("\"spacing\" must not be negative");
    if (fields.contains("velocity")) {
        const auto& v = fields["velocity"];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            throw std::runtime_error("\"velocity\" must be [x, y]");
        c->velocity = {v[0].get<float>(), v[1].get<float>()};
    }
    if (fields.contains("wrap")) {
        if (!fields["wrap"].is_boolean()) throw std::runtime_error("\"wrap\" must be true or false");
        c->wrap = fields["wrap"].get<bool>();
    }
    return c;
}

}  // namespace engine
