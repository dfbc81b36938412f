/*
 * Passes each pointer press on the node, with the game clock, to the double-tap rule and destroys
 * the whole node when the rule accepts.
 */
#include "MiniGames/Pizza/DestroyObj.h"

#include "engine/core/Time.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"

namespace MiniGames::Pizza {

void DestroyObj::OnAttach() {
    _subscription = engine::OnPointerDownAsObservable(GetNode()).Subscribe([this] { OnClick(float(engine::Time::time)); });
}

void DestroyObj::Dispose() { _subscription.Dispose(); }

void DestroyObj::OnClick(float now) {
    if (taps.Press(now)) GetNode().Destroy();
}

// The copy takes the delay but not a tap already begun.
std::unique_ptr<engine::Component> DestroyObj::Clone() const {
    auto copy = std::make_unique<DestroyObj>();
    copy->taps.clickDelay = taps.clickDelay;
    return copy;
}

}  // namespace MiniGames::Pizza
