/*
 * Advances a mixing stage counter and clears the masks over the next stage, leaving short-lived
 * copies that grow, rise and fade where the masks were. The counter and masks are handled before
 * the animation arguments are checked, so a missing or out-of-range animation does not hold the
 * stage back.
 */
#include "MiniGames/General/Mixing/StageEnd.h"

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::General::Mixing {

void OffMaskNextStage(int& stage, engine::SkeletonGraphic* anim, const std::vector<engine::Node*>& masks,
                      const std::vector<std::string>* animations, int value) {
    stage += 1;
    LiftMasks(masks);
    if (!anim || !animations) return;
    anim->raycastTarget = false;
    if (value < 0 || value >= int(animations->size())) {
        engine::Log::Error("OffMaskNextStage", "no animation " + std::to_string(value) + " in the list");
        return;
    }
    anim->Animation().SetAnimation((*animations)[size_t(value)], true);
}

void LiftMasks(const std::vector<engine::Node*>& masks) {
    for (engine::Node* mask : masks) {
        // Hidden masks are skipped, so passing the same list again makes no second copy.
        if (!mask->IsActiveSelf()) continue;
        if (engine::Node* parent = mask->Parent()) {
            // The copy carries the flourish, so the mask itself can be switched off at once.
            engine::NodePtr ghost = mask->Clone();
            ghost->SetName(mask->Name() + "Lift");
            // The dim and the lock on it fade together.
            std::vector<engine::Graphic*> graphics;
            ghost->GetComponentsInChildren(graphics);
            for (engine::Graphic* g : graphics) {
                g->raycastTarget = false;
                engine::Tweens::Fade(*g, 0, 0.35f).SetEase(engine::Ease::InQuad);
            }
            parent->AddChild(ghost);
            ghost->SetSiblingIndex(mask->SiblingIndex() + 1);
            engine::Tweens::Scale(ghost, 1.25f, 0.35f).SetEase(engine::Ease::OutBack);
            engine::Tweens::MoveAnchoredY(ghost, ghost->anchoredPosition.y + 60, 0.35f);
            // Slightly longer than the 0.35 s tweens, which finish before their node goes.
            ghost->Destroy(0.4f);
        }
        mask->SetActive(false);
    }
}

}  // namespace MiniGames::General::Mixing
