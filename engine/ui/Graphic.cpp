/*
 * Supplies the default hit test by asking the node.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine {

bool Graphic::HitTest(Vec2 worldPoint) const { return GetNode().ContainsWorldPoint(worldPoint); }

}  // namespace engine
