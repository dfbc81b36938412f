#pragma once
// Views are made through the container: build the template's node tree, attach the view
// class to its root (unless the template already carries it), and let every component of
// the tree that wants the container (IPostInject) receive it.
#include <memory>
#include <vector>

#include "Tessel/Models/ViewTemplate.h"
#include "engine/di/Container.h"

namespace Tessel {

// Calls PostInject on every component of the tree, inactive nodes included.
void InjectTree(engine::di::Container& container, engine::Node& root);

// A view whose template lacks what the view needs (an element, a component) cannot work: the
// shipped file is damaged. Rethrows such a failure as an AssetError naming the template's file
// (other failures, and trees that come from no file, pass through unchanged).
[[noreturn]] void RethrowAsDamagedTemplate(const ViewTemplate& viewTemplate);

// The returned pointer keeps the view's node alive.
template <class TView>
std::shared_ptr<TView> InstantiateView(engine::di::Container& container, const ViewTemplate& viewTemplate,
                                       engine::Node* parent) {
    try {
        engine::NodePtr node = viewTemplate.Instantiate(parent);
        TView* view = node->GetComponent<TView>();
        if (!view) view = node->AddComponent<TView>();
        InjectTree(container, *node);
        return std::shared_ptr<TView>(node, view);
    } catch (...) {
        RethrowAsDamagedTemplate(viewTemplate);
    }
}

}  // namespace Tessel
