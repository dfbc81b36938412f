#pragma once
// Small adapters the pizza steps share: engine callbacks (trigger contacts, skeleton events,
// scrollbar values) as subscriptions that a controller keeps in its set, and the name lookup
// of the view's list fields.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

enum class TriggerKind { Enter, Stay, Exit };

// A trigger listener on the node's collider; removed when the subscription ends, if the node
// still exists by then.
inline engine::Subscription OnTrigger(engine::Node& node, TriggerKind kind,
                                      std::function<void(const engine::Contact2D&)> handler) {
    auto* collider = node.GetComponent<engine::Collider2D>();
    if (!collider) throw std::runtime_error("[PizzaStep] " + node.Name() + " has no collider");
    int id = kind == TriggerKind::Enter  ? collider->OnTriggerEnter(std::move(handler))
             : kind == TriggerKind::Stay ? collider->OnTriggerStay(std::move(handler))
                                         : collider->OnTriggerExit(std::move(handler));
    engine::NodeWeak weak = node.SharedFromThis();
    return engine::Subscription([weak, id] {
        if (auto n = weak.lock())
            if (auto* c = n->GetComponent<engine::Collider2D>()) c->RemoveListener(id);
    });
}

// Named events of a skeleton, for as long as the subscription lives.
inline engine::Subscription OnSkeletonEvent(engine::SkeletonGraphic& skeleton,
                                            std::function<void(const std::string&)> handler) {
    int id = skeleton.OnEvent(std::move(handler));
    engine::NodeWeak weak = skeleton.GetNode().SharedFromThis();
    engine::SkeletonGraphic* raw = &skeleton;
    return engine::Subscription([weak, raw, id] {
        if (weak.lock()) raw->RemoveListener(id);
    });
}

// Every change of a scrollbar's value.
inline engine::Subscription OnScrollbarValue(engine::Scrollbar& scrollbar, std::function<void(float)> handler) {
    int id = scrollbar.AddValueChangedListener(std::move(handler));
    engine::NodeWeak weak = scrollbar.GetNode().SharedFromThis();
    engine::Scrollbar* raw = &scrollbar;
    return engine::Subscription([weak, raw, id] {
        if (weak.lock()) raw->RemoveValueChangedListener(id);
    });
}

// Plays an entry once and runs `done` when it completes (not when something replaces it).
inline void PlayOnce(engine::SkeletonGraphic& skeleton, int index, std::function<void()> done) {
    auto entry = skeleton.PlayAnimation(index, false);
    if (entry) entry->onComplete = std::move(done);
}

// A list field of a view: the nodes field0, field1, … below root; an empty list is a broken
// template.
inline std::vector<engine::Node*> ListNodes(const engine::Node& root, const std::string& field) {
    std::vector<engine::Node*> out;
    for (int i = 0;; ++i) {
        auto* n = root.FindDescendant(field + std::to_string(i));
        if (!n) break;
        out.push_back(n);
    }
    if (out.empty()) throw std::runtime_error("[PizzaStep] " + root.Name() + " has no element '" + field + "0'");
    return out;
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
