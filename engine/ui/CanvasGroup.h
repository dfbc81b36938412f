#pragma once
// Fades and blocks a whole subtree.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;   // false: buttons below do not react
    bool blocksRaycasts = true; // false: nothing below catches the pointer
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<CanvasGroup>();
        c->alpha = alpha;
        c->interactable = interactable;
        c->blocksRaycasts = blocksRaycasts;
        return c;
    }
};

}  // namespace engine
