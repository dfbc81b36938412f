#pragma once
// A placed topping piece that a quick double tap removes: two presses less than `clickDelay`
// apart destroy the piece. A slower second press never starts a new pair (see OnClick).
#include <memory>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace MiniGames::Pizza {

class DestroyObj : public engine::Component {
public:
    float clicked = 0;
    float clickTime = 0;
    float clickDelay = 0.5f;

    void OnAttach() override;
    void OnDestroy() override { Dispose(); }
    void Dispose();
    // One press at game-clock time `now` (seconds).
    void OnClick(float now);
    std::unique_ptr<engine::Component> Clone() const override;

private:
    engine::Subscription _subscription;
};

}  // namespace MiniGames::Pizza
