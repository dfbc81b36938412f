#pragma once
// Lookups the ice-cream views share: list fields of a fixed length (field0 … field{n-1}) below
// the view's root or directly below one element, each missing one a broken template.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Icecream {

// The four forms of the ice cream: simple cone, big cone, carton, glass.
inline constexpr int kForms = 4;

inline std::vector<engine::Node*> ElementList(const engine::Node& root, const std::string& field, int count) {
    std::vector<engine::Node*> out;
    for (int i = 0; i < count; ++i) {
        engine::Node* n = root.FindDescendant(field + std::to_string(i));
        if (!n) throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + field + std::to_string(i) + "'");
        out.push_back(n);
    }
    return out;
}

inline engine::Node& ChildElement(const engine::Node& parent, const std::string& name) {
    engine::Node* n = parent.FindChild(name);
    if (!n) throw std::runtime_error("[UiView] " + parent.Name() + " has no child '" + name + "'");
    return *n;
}

template <class T>
std::vector<T*> ChildList(const engine::Node& parent, const std::string& field, int count) {
    std::vector<T*> out;
    for (int i = 0; i < count; ++i) {
        engine::Node& n = ChildElement(parent, field + std::to_string(i));
        T* c = n.GetComponent<T>();
        if (!c) throw std::runtime_error("[UiView] " + parent.Name() + "/" + n.Name() + " lacks the component the view needs");
        out.push_back(c);
    }
    return out;
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
