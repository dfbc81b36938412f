#pragma once
// Base of every view: a component on the root node of a template instance. Showing and
// hiding activate that node; the order among siblings is the draw order.
//
// Derived views find their elements by node name in BindElements(), which runs as soon as
// the view is attached to its instance:
//   void BindElements() override { sugar = Require<engine::Image>("sugar");
//                                  eggsAnim = List<SkeletonAnimation>("eggsAnim"); }
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Tessel/Interfaces/IUiView.h"
#include "Tessel/ViewElements.h"
#include "engine/di/Roles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Tessel {

class UiView : public engine::Component, public IUiView {
public:
    using Interfaces = engine::di::InterfaceList<IUiView>;

    bool IsShow() const override { return isShow_; }
    void Show() override;
    void Hide() override;
    std::vector<IUiElement*> GetUiElements() const override;
    // Order 0 is the last sibling, drawn on top. A view without a parent ignores it.
    void SetOrder(int index) override;
    // Keeps the local layout, not the world position.
    void SetParent(engine::Node* parent) override;
    void Destroy() override;

    void OnAttach() override { BindElements(); }

protected:
    virtual void BindElements() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    // The first node of that name below the view's root (active ones first), or null.
    engine::Node* Element(std::string_view name) const { return GetNode().FindDescendant(name); }
    template <class T>
    T* Find(std::string_view name) const {
        auto* n = Element(name);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // As Find, but a missing node or component is an error naming the view and the element.
    template <class T>
    T* Require(std::string_view name) const {
        auto* n = Element(name);
        if (!n) throw std::runtime_error("[UiView] " + GetNode().Name() + " has no element '" + std::string(name) + "'");
        auto* c = n->GetComponent<T>();
        if (!c)
            throw std::runtime_error("[UiView] " + GetNode().Name() + "/" + std::string(name) +
                                     " lacks the component the view needs");
        return c;
    }
    engine::Node& RequireNode(std::string_view name) const {
        auto* n = Element(name);
        if (!n) throw std::runtime_error("[UiView] " + GetNode().Name() + " has no element '" + std::string(name) + "'");
        return *n;
    }
    // A list field: the elements named field0, field1, … up to the first missing index.
    template <class T>
    std::vector<T*> List(std::string_view field) const {
        std::vector<T*> out;
        for (int i = 0;; ++i) {
            auto* n = Element(std::string(field) + std::to_string(i));
            if (!n) break;
            out.push_back(n->GetComponent<T>());
        }
        return out;
    }

    // A list field that must not be empty, and one whose nodes all carry T (Tessel/ViewElements.h).
    std::vector<engine::Node*> RequireNodes(std::string_view field) const { return Tessel::RequireNodes(GetNode(), field); }
    template <class T>
    std::vector<T*> RequireList(std::string_view field) const {
        return Tessel::RequireList<T>(GetNode(), field);
    }

private:
    bool isShow_ = false;
};

}  // namespace Tessel
