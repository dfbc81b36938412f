#include "Tessel/InstantiateView.h"

namespace Tessel {

void InjectTree(engine::di::Container& container, engine::Node& root) {
    std::vector<engine::di::IPostInject*> targets;
    root.GetComponentsInChildren<engine::di::IPostInject>(targets, true);
    for (auto* t : targets) t->PostInject(container);
}

}  // namespace Tessel
