/*
 * Draws a node's enabled components, then its children in index order, carrying the accumulated
 * fade down in context.groupAlpha.
 */
#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void DrawTree(Node& node, RenderContext& context) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) return;
    const float inherited = context.groupAlpha;
    // Groups are multiplied in before anything draws, so their place among the components does not
    // matter; 0.5 under 0.5 gives 0.25.
    for (const auto& c : node.Components())
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->IsEnabled())
            context.groupAlpha *= group->alpha;
    // A fully faded subtree costs nothing.
    if (context.groupAlpha > 0) {
        for (const auto& c : node.Components())
            if (c->IsEnabled()) c->Draw(context);
        for (size_t i = 0; i < node.ChildCount(); ++i) DrawTree(*node.Child(i), context);
    }
    // Restored so that this node's fade does not reach its siblings.
    context.groupAlpha = inherited;
}

}  // namespace engine
