/*
 * Walks from the node up through its parents and stops at the first enabled group that forbids
 * interaction.
 */
#include "engine/ui/Interaction.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        for (auto& c : n->Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && g->IsEnabled() && !g->interactable) return false;
        }
    return true;
}

}  // namespace engine
