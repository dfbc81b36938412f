#pragma once
// A placed topping piece that a quick double tap removes: two presses less than `clickDelay`
// apart destroy the piece (the rule of General::DoubleTap).
#include <memory>

#include "MiniGames/General/Taps/DoubleTap.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace MiniGames::Pizza {

class DestroyObj : public engine::Component {
public:
    General::DoubleTap taps;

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
