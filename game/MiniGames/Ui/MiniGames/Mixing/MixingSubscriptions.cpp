#include "MiniGames/Ui/MiniGames/Mixing/MixingSubscriptions.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::Ui::MiniGames::Mixing {

engine::Subscription OnTrigger(engine::Node& node, Trigger kind, std::function<void(const engine::Contact2D&)> handler) {
    auto* collider = node.GetComponent<engine::Collider2D>();
    if (!collider) throw std::runtime_error("[MixingSubscriptions] " + node.Name() + " has no collider");
    int id = kind == Trigger::Enter ? collider->OnTriggerEnter(std::move(handler))
                                    : collider->OnTriggerExit(std::move(handler));
    engine::NodeWeak weak = node.SharedFromThis();
    return engine::Subscription([weak, id] {
        if (auto n = weak.lock())
            if (auto* c = n->GetComponent<engine::Collider2D>()) c->RemoveListener(id);
    });
}

engine::Subscription OnSkeletonEvent(engine::SkeletonGraphic& skeleton, std::function<void(const std::string&)> fn) {
    int id = skeleton.OnEvent(std::move(fn));
    engine::NodeWeak weak = skeleton.GetNode().SharedFromThis();
    engine::SkeletonGraphic* raw = &skeleton;
    return engine::Subscription([weak, raw, id] {
        if (auto n = weak.lock()) raw->RemoveListener(id);
    });
}

void PlayThenLoop(engine::SkeletonGraphic& skeleton, int first, int then) {
    auto entry = skeleton.PlayAnimation(first, false);
    if (!entry) return;
    engine::SkeletonGraphic* raw = &skeleton;
    entry->onComplete = [raw, then] { raw->PlayAnimation(then, true); };
}

void PlayOnce(engine::SkeletonGraphic& skeleton, int index, std::function<void()> done) {
    auto entry = skeleton.PlayAnimation(index, false);
    if (entry) entry->onComplete = std::move(done);
}

void PlayNamed(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& animations, int value, bool loop,
               const char* reporter) {
    if (value < 0 || value >= int(animations.size())) {
        engine::Log::Error(reporter, "no animation " + std::to_string(value) + " in the list");
        return;
    }
    skeleton.Animation().SetAnimation(animations[size_t(value)], loop);
}

std::vector<float> FrameStrokes(const engine::PointerEventData& e) {
    std::vector<float> out;
    const auto& touches = engine::Input::Touches();
    bool current = false;
    for (const engine::Touch& t : touches)
        if (t.fingerId == e.pointerId && t.position == e.position) current = true;
    if (!current) {
        out.push_back(e.delta.y);
        return out;
    }
    for (const engine::Touch& t : touches)
        if (t.phase == engine::TouchPhase::Moved) out.push_back(t.deltaPosition.y);
    return out;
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
                g->raycastTarget = false;
                engine::Tweens::Fade(*g, 0, 0.35f).SetEase(engine::Ease::InQuad);
            }
            parent->AddChild(ghost);
            ghost->SetSiblingIndex(mask->SiblingIndex() + 1);
            engine::Tweens::Scale(ghost, 1.25f, 0.35f).SetEase(engine::Ease::OutBack);
            engine::Tweens::MoveAnchoredY(ghost, ghost->anchoredPosition.y + 60, 0.35f);
            ghost->Destroy(0.4f);
        }
        mask->SetActive(false);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Mixing
