/*
 * Plays list entries by number after a range check, and clears masks by swapping each active one
 * for a short-lived copy that carries the flourish, so the real mask is off at once.
 */
#include "MiniGames/Ui/MiniGames/Mixing/MixingSubscriptions.h"

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::Ui::MiniGames::Mixing {

void PlayNamed(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& animations, int value, bool loop,
               const char* reporter) {
    // The check comes before the cast to size_t, which would turn -1 into a huge index.
    if (value < 0 || value >= int(animations.size())) {
        engine::Log::Error(reporter, "no animation " + std::to_string(value) + " in the list");
        return;
    }
    skeleton.Animation().SetAnimation(animations[size_t(value)], loop);
}

void LiftMasks(const std::vector<engine::Node*>& masks) {
    for (engine::Node* mask : masks) {
        if (!mask->IsActiveSelf()) continue;
        if (engine::Node* parent = mask->Parent()) {
            engine::NodePtr ghost = mask->Clone();
            ghost->SetName(mask->Name() + "Lift");
            // The dim and the lock on it fade together.
            std::vector<engine::Graphic*> graphics;
            ghost->GetComponentsInChildren(graphics);
            for (engine::Graphic* g : graphics) {
                // The ghost still covers what the mask has just freed, so it must not catch
                // touches while it fades.
                g->raycastTarget = false;
                engine::Tweens::Fade(*g, 0, 0.35f).SetEase(engine::Ease::InQuad);
            }
            parent->AddChild(ghost);
            ghost->SetSiblingIndex(mask->SiblingIndex() + 1);
            engine::Tweens::Scale(ghost, 1.25f, 0.35f).SetEase(engine::Ease::OutBack);
            engine::Tweens::MoveAnchoredY(ghost, ghost->anchoredPosition.y + 60, 0.35f);
            // Outlasts the 0.35 s tweens by 0.05 s, so they end before their node goes.
            ghost->Destroy(0.4f);
        }
        mask->SetActive(false);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Mixing
