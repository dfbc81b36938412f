#pragma once
// The rolling step's scrollbar values as a subscription that its controller keeps in its set.
#include <functional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

// Every change of a scrollbar's value.
inline engine::Subscription OnScrollbarValue(engine::Scrollbar& scrollbar, std::function<void(float)> handler) {
    int id = scrollbar.AddValueChangedListener(std::move(handler));
    engine::NodeWeak weak = scrollbar.GetNode().SharedFromThis();
    engine::Scrollbar* raw = &scrollbar;
    return engine::Subscription([weak, raw, id] {
        if (weak.lock()) raw->RemoveValueChangedListener(id);
    });
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
