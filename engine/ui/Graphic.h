#pragma once
// A component that draws and may catch the pointer (images, texts, skeletons, ...).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer stops here. Elements that do not catch it let events pass below.
    bool raycastTarget = true;

    // Hit test in world units; the default is the node's rect.
    virtual bool HitTest(Vec2 worldPoint) const;
};

}  // namespace engine
