#pragma once
// Finding a view's elements by their field names below a template instance's root, for views
// and for code that reads a view's nodes without being one.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Tessel {

// A list field that must not be empty: the nodes field0, field1, … below root, up to the first
// missing index. None at all is a broken template: an error naming the root and the field.
inline std::vector<engine::Node*> RequireNodes(const engine::Node& root, std::string_view field) {
    std::vector<engine::Node*> out;
    for (int i = 0;; ++i) {
        auto* n = root.FindDescendant(std::string(field) + std::to_string(i));
        if (!n) break;
        out.push_back(n);
    }
    if (out.empty())
        throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + std::string(field) + "0'");
    return out;
}

// As RequireNodes, each node with the component T (a node without it is an error).
template <class T>
std::vector<T*> RequireList(const engine::Node& root, std::string_view field) {
    std::vector<T*> out;
    for (engine::Node* n : RequireNodes(root, field)) {
        auto* c = n->GetComponent<T>();
        if (!c) throw std::runtime_error("[UiView] " + root.Name() + "/" + n->Name() + " lacks the component the view needs");
        out.push_back(c);
    }
    return out;
}

}  // namespace Tessel
